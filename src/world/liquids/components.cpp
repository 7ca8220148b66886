/*
 * Enters the pool components in the registry, each under its class name; "watermanger" is entered
 * without a type behind it.
 */
#include "world/liquids/components.h"

#include "platform/scene/registry.h"
#include "world/liquids/deadly_pools.h"
#include "world/liquids/water.h"

namespace kb {

void addLiquidComponents(Registry& registry) {
    registry.add<watersplash>("watersplash").add<lbhrmanager>("lbhrmanager");
    registry.add<LAVAscript>("LAVAscript").add<ASEDMANGER>("ASEDMANGER");
    registry.addInert({"watermanger"});
}

}  // namespace kb
