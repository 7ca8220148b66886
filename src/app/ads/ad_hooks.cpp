/*
 * Lets buttons load and show an interstitial by hand, and end a pause through the object that adl
 * refers to. ADSTEST initialises the provider on creation; a load fills _interstitialAd later,
 * from a callback, and showing works only after that. adsrewordedManger keeps no pause state of
 * its own: it swaps two signs and writes to adl.
 */
#include "app/ads/ad_hooks.h"

#include "bodies/shared/world_holders.h"
#include "platform/scene/type.h"

namespace kb {

void ADSTEST::describe(Type<ADSTEST>& type) {
    type.field("_adUnitId", &ADSTEST::_adUnitId).method("LoadInterstitialAd", &ADSTEST::LoadInterstitialAd);
    type.method("ShowInterstitialAd", &ADSTEST::ShowInterstitialAd);
}

void ADSTEST::onCreate() {
    provider().initialize([](const AdOutcome&) {});
}

void ADSTEST::LoadInterstitialAd() {
    // Dropping the old ad first makes ShowInterstitialAd report not ready until a new one arrives,
    // and also after a failed load.
    _interstitialAd.reset();
    log().info("Loading the interstitial ad.");
    AdReport keep = then([this](const AdOutcome& outcome) {
        if (!outcome.ad || outcome.error) {
            return log().error("interstitial ad failed to load an ad with error : {}", outcome.error.value_or(""));
        }
        log().info("Interstitial ad loaded with response : {}", outcome.ad->responseInfo());
        _interstitialAd = outcome.ad;
    });
    provider().loadInterstitial(_adUnitId, std::move(keep));
}

void ADSTEST::ShowInterstitialAd() {
    if (!_interstitialAd || !_interstitialAd->canShow()) return log().error("Interstitial ad is not ready yet.");
    log().info("Showing interstitial ad.");
    _interstitialAd->show();
}

void adsrewordedManger::describe(Type<adsrewordedManger>& type) {
    type.field("adl", &adsrewordedManger::adl).field("danicon", &adsrewordedManger::danicon);
    type.field("loading", &adsrewordedManger::loading).method("dan", &adsrewordedManger::dan);
    type.method("backtime", &adsrewordedManger::backtime).method("showads", &adsrewordedManger::showads);
}

void adsrewordedManger::dan() {
    danicon->setActive(true);
    loading->setActive(false);
}

void adsrewordedManger::backtime() {
    // The speed is taken from adl's dftime and not from a fixed 1, so dftime must hold the wanted
    // scale before this is called.
    clock().scale = adl->dftime;
    adl->ads = false;
}

}  // namespace kb
