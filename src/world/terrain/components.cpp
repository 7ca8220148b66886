/*
 * Registers the terrain components under text names spelled like their classes: the terrain
 * itself, then what breaks it, then the tools that edit or fill tile maps.
 */
#include "world/terrain/components.h"

#include "platform/scene/registry.h"
#include "world/terrain/breakers.h"
#include "world/terrain/terrain.h"
#include "world/terrain/tile_tools.h"

namespace kb {

void addTerrainComponents(Registry& registry) {
    registry.add<tilemapexp>("tilemapexp");
    registry.add<wallpower>("wallpower").add<breakwall>("breakwall");
    registry.add<trgerbrekwall>("trgerbrekwall").add<testanader>("testanader");
    registry.add<YYYY>("YYYY").add<drowtiles>("drowtiles").add<randomgen>("randomgen");
}

}  // namespace kb
