/*
 * Gathers the registration of all these weapon components behind one call. It adds three shared
 * components itself, then hands the same registry to one function for each kind of weapon, so a
 * new kind needs its own call here to be registered along with the rest.
 */
#include "weapons/components.h"

#include "platform/scene/registry.h"
#include "weapons/action_button.h"
#include "weapons/beams/components.h"
#include "weapons/blades/components.h"
#include "weapons/blasts/components.h"
#include "weapons/explosives/components.h"
#include "weapons/guns/components.h"
#include "weapons/item_relay.h"
#include "weapons/launchers/components.h"
#include "weapons/missiles/components.h"
#include "weapons/syringes/components.h"

namespace kb {

void addWeaponComponents(Registry& registry) {
    registry.add<Oneboton>("Oneboton").add<ItemRelay>("ItemRelay").add<WorksInHand>("WorksInHand");
    addGunComponents(registry);
    addBeamComponents(registry);
    addBladeComponents(registry);
    addSyringeComponents(registry);
    addBlastComponents(registry);
    addExplosiveComponents(registry);
    addLauncherComponents(registry);
    addMissileComponents(registry);
}

}  // namespace kb
