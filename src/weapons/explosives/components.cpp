/*
 * Registers the detonators, the bombs and the concussion blast, each under a name spelled like its
 * class.
 */
#include "weapons/explosives/components.h"

#include "platform/scene/registry.h"
#include "weapons/explosives/bombs.h"
#include "weapons/explosives/concussion.h"

namespace kb {

void addExplosiveComponents(Registry& registry) {
    registry.add<explomanger>("explomanger").add<boground>("boground").add<Bomb2D>("Bomb2D").add<tokyobom>("tokyobom");
    registry.add<FORCTTTT>("FORCTTTT");
}

}  // namespace kb
