/*
 * Registers the blast and freeze components under the names of their classes, and CAPPOWER as an
 * inert name with no class behind it.
 */
#include "weapons/blasts/components.h"

#include "platform/scene/registry.h"
#include "weapons/blasts/blasts.h"
#include "weapons/blasts/freeze.h"

namespace kb {

void addBlastComponents(Registry& registry) {
    registry.add<SuperPowerManger>("SuperPowerManger").add<StampBlast>("StampBlast").add<expgreen>("expgreen");
    registry.add<freezboulit>("freezboulit").add<fixjointofice>("fixjointofice");
    registry.add<explotionpower>("explotionpower").addInert({"CAPPOWER"});
}

}  // namespace kb
