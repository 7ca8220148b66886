#include "weapons/components.h"

#include "platform/scene/registry.h"
#include "weapons/action_button.h"
#include "weapons/guns/components.h"

namespace kb {

void addWeaponComponents(Registry& registry) {
    registry.add<Oneboton>("Oneboton");
    addGunComponents(registry);
}

}  // namespace kb
