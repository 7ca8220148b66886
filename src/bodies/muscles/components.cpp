/*
 * Enters the muscle, hand, stance and test types of these headers in a registry, each beside a
 * string spelled like its class. The strings are separate literals, so renaming a class leaves its
 * registered name as it was until the string is edited too.
 */
#include "bodies/muscles/components.h"

#include "bodies/muscles/limp_hands.h"
#include "bodies/muscles/muscles.h"
#include "bodies/muscles/soft_welds.h"
#include "bodies/muscles/stance.h"
#include "bodies/muscles/test_rigs.h"
#include "platform/scene/registry.h"

namespace kb {

void addMuscleComponents(Registry& registry) {
    registry.add<ROBMECH>("ROBMECH").add<bonspider>("bonspider").add<mashdefbons>("mashdefbons");
    registry.add<BONMON>("BONMON").add<BONSTAND>("BONSTAND").add<raigol>("raigol");
    registry.add<flauup>("flauup").add<FLAYSP>("FLAYSP").add<kajomanger>("kajomanger");
    registry.add<kajopart>("kajopart").add<adforcc>("adforcc");
    registry.add<LaserDetection2D>("LaserDetection2D").add<BoolChangeTrigger>("BoolChangeTrigger");
    registry.add<targetups>("targetups").add<ROBOTSTAND>("ROBOTSTAND");
    registry.add<STANDBOD>("STANDBOD").add<animeManer>("animeManer");
    registry.add<handbons>("handbons").add<HANDSCONTROLE>("HANDSCONTROLE");
    registry.add<bodytest>("bodytest").add<testrota>("testrota").add<testtimin>("testtimin");
    registry.add<ggg>("ggg").add<INDEST>("INDEST");
    // These two names come without a type, unlike the calls above.
    registry.addInert({"angelhingcontrioler", "IKCONTROREL"});
}

}  // namespace kb
