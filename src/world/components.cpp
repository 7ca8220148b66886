#include "world/components.h"

#include "world/terrain/components.h"

namespace kb {

void addWorldComponents(Registry& registry) {
    addTerrainComponents(registry);
}

}  // namespace kb
