/*
 * Registers the app's own components by name, as the last group that gameComponents adds. Each
 * string given with a class spells that class exactly, odd spelling included, but does not follow
 * it: renaming a class leaves the registered name as it was until the string is changed too.
 */
#include "app/components.h"

#include "app/ads/ad_hooks.h"
#include "app/ads/ad_timer.h"
#include "app/consent/privacy_choice.h"
#include "app/consent/start_up.h"
#include "app/scenes/loading_screen.h"
#include "app/scenes/menu_actions.h"
#include "app/scenes/switchers.h"
#include "platform/scene/registry.h"

namespace kb {

void addAppComponents(Registry& registry) {
    registry.add<AdMobInitializer>("AdMobInitializer");
    registry.add<tngelcontrol>("tngelcontrol").add<pupgdrp>("pupgdrp").add<adsreword>("adsreword");

    registry.add<sacensmangment>("sacensmangment").add<vedioads>("vedioads").add<Reset>("Reset");
    registry.add<LoadingScreen>("LoadingScreen").add<STARMAP>("STARMAP").add<loadinganimation>("loadinganimation");
    registry.add<GDPRMANGER>("GDPRMANGER");

    registry.add<AdManager>("AdManager").add<ADSTEST>("ADSTEST").add<adsrewordedManger>("adsrewordedManger");
    // These names are registered without a class, so no header included above declares them.
    registry.addInert({"GAMESTART", "inistlatads", "GKK", "MYgleyads", "activeobjict", "adsInter", "adsmanger",
                       "rewordedadsv", "intiolatAds", "adsstatic", "ADDSstatickbars"});
}

}  // namespace kb
