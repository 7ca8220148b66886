/*
 * Gathers the component groups of the world into one call, handing the same registry to each
 * group's function in turn. A new group joins by its include and a call here.
 */
#include "world/components.h"

#include "world/breakables/components.h"
#include "world/helpers/components.h"
#include "world/impacts/components.h"
#include "world/liquids/components.h"
#include "world/machines/components.h"
#include "world/ropes/components.h"
#include "world/sounds/components.h"
#include "world/terrain/components.h"

namespace kb {

void addWorldComponents(Registry& registry) {
    addTerrainComponents(registry);
    addBreakableComponents(registry);
    addMachineComponents(registry);
    addRopeComponents(registry);
    addLiquidComponents(registry);
    addSoundComponents(registry);
    addWorldHelperComponents(registry);
    addImpactComponents(registry);
}

}  // namespace kb
