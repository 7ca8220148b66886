/*
 * Registers the joystick components under their class names, so that a `Registry` knows them by
 * those strings.
 */
#include "controls/joysticks/components.h"

#include "controls/joysticks/joystick_drivers.h"
#include "platform/scene/registry.h"

namespace kb {

void addJoystickComponents(Registry& registry) {
    registry.add<CMmangers>("CMmangers");
    registry.add<ointtargutcontrol>("ointtargutcontrol");
    registry.add<PIDERCHQBQKQ>("PIDERCHQBQKQ");
}

}  // namespace kb
