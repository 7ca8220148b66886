/*
 * Registers the final blade components, along with the holds and lodgings that they add at run
 * time, each under a string equal to its class name. Shared bases such as `Blade` and `Lodging`
 * are not registered themselves.
 */
#include "weapons/blades/components.h"

#include "platform/scene/registry.h"
#include "weapons/blades/holding_knife.h"
#include "weapons/blades/human_blades.h"
#include "weapons/blades/lodging.h"
#include "weapons/blades/points.h"
#include "weapons/blades/sword.h"

namespace kb {

void addBladeComponents(Registry& registry) {
    registry.add<sowrsmaner>("sowrsmaner").add<addFrenction>("addFrenction");
    registry.add<nifManger>("nifManger").add<slidermanger>("slidermanger");
    registry.add<ValuSowrd>("ValuSowrd").add<enterSowrd>("enterSowrd");
    registry.add<MOS>("MOS").add<ghiliyotlmos>("ghiliyotlmos");
    registry.add<moscolider>("moscolider").add<tajnwit>("tajnwit").add<mostreger>("mostreger");
    registry.add<KnifeScript>("KnifeScript").add<swords>("swords");
}

}  // namespace kb
