/*
 * Builds the registry that main hands to the engine, by passing one Registry through the add
 * function of each component group. A group that is not called here is absent from the registry
 * returned.
 */
#include "app/game.h"

#include "app/components.h"
#include "bodies/components.h"
#include "controls/components.h"
#include "effects/components.h"
#include "platform/scene/registry.h"
#include "powers/components.h"
#include "skins/components.h"
#include "weapons/components.h"
#include "world/components.h"

namespace kb {

Registry gameComponents() {
    Registry registry;
    addBodyComponents(registry);
    addWorldComponents(registry);
    addControlComponents(registry);
    addSkinComponents(registry);
    addWeaponComponents(registry);
    addPowerComponents(registry);
    addEffectComponents(registry);
    addAppComponents(registry);
    return registry;
}

}  // namespace kb
