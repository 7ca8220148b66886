/*
 * Registers the heavy and sharp bodies under their class names. HeavyBody is not registered
 * itself, only the classes built on it.
 */
#include "world/impacts/components.h"

#include "platform/scene/registry.h"
#include "world/impacts/heavy_bodies.h"
#include "world/impacts/sharp_bodies.h"

namespace kb {

void addImpactComponents(Registry& registry) {
    registry.add<ALINECOLIDER>("ALINECOLIDER").add<CAPCOLLIDER>("CAPCOLLIDER").add<DANOCOLIDER>("DANOCOLIDER");
    registry.add<TITENCOLITION>("TITENCOLITION");
    registry.add<aglzim>("aglzim").add<LMNCHAR>("LMNCHAR").add<TITINPQNCH>("TITINPQNCH");
}

}  // namespace kb
