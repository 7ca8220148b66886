#include "world/components.h"

#include "world/helpers/components.h"
#include "world/liquids/components.h"
#include "world/sounds/components.h"
#include "world/terrain/components.h"

namespace kb {

void addWorldComponents(Registry& registry) {
    addTerrainComponents(registry);
    addLiquidComponents(registry);
    addSoundComponents(registry);
    addWorldHelperComponents(registry);
}

}  // namespace kb
