/*
 * Counts down in game time, freezes the world behind a prompt, shows an interstitial from the
 * prompt's button and starts over. An ad is requested ahead of need, on creation and again when
 * one ends, so that it can be ready when timer runs out. While isGamePaused is set the countdown
 * stands still. The way back is resume, reached from the ad's ended callback, or directly when the
 * ad cannot be shown at the click.
 */
#include "app/ads/ad_timer.h"

#include "platform/scene/type.h"
#include "platform/ui/controls.h"

namespace kb {

void AdManager::describe(Type<AdManager>& type) {
    type.field("timeBeforeFirstAd", &AdManager::timeBeforeFirstAd).field("timeBetweenAds", &AdManager::timeBetweenAds);
    type.field("adPromptPanel", &AdManager::adPromptPanel).field("watchAdButton", &AdManager::watchAdButton);
    type.field("adUnitId", &AdManager::adUnitId);
    type.field("timer", &AdManager::timer).field("isGamePaused", &AdManager::isGamePaused);
}

void AdManager::onCreate() {
    if (adPromptPanel) adPromptPanel->setActive(false);
    if (watchAdButton) watchAdButton->clicked.listen(*this, [this] { OnWatchAdButtonClicked(); });
    timer = timeBeforeFirstAd;
    LoadInterstitialAd();
}

void AdManager::onFrame() {
    if (isGamePaused) return;
    timer -= clock().delta;
    if (timer <= 0) ShowAdPrompt();
}

void AdManager::LoadInterstitialAd() {
    interstitialAd.reset();
    AdReport keep = then([this](const AdOutcome& outcome) {
        if (outcome.ad && !outcome.error) {
            interstitialAd = outcome.ad;
            // The handler must be in place before the ad is shown: without ended, nothing would
            // lift the freeze afterwards.
            RegisterEventHandlers(*interstitialAd);
        } else {
            log().error("فشل تحميل الإعلان البيني: {}", outcome.error.value_or(""));  // Could not load the ad.
        }
    });
    provider().loadInterstitial(adUnitId, std::move(keep));
}

void AdManager::RegisterEventHandlers(Interstitial& ad) {
    ad.ended = then([this](const AdOutcome&) {
        resume();
        LoadInterstitialAd();
    });
}

void AdManager::ShowAdPrompt() {
    if (!adReady()) {
        log().info("الإعلان غير جاهز بعد، إعادة ضبط العداد لتجنب إيقاف اللعبة.");  // Not ready; counting down again.
        timer = timeBetweenAds;
        // A failed load is tried again only here. With the defaults that is 20 seconds after
        // creation at the earliest, then every 300 seconds while loads keep failing.
        LoadInterstitialAd();
    } else if (!adPromptPanel || !watchAdButton) {
        timer = timeBetweenAds;  // There would be no way out of the freeze.
    } else {
        isGamePaused = true;
        clock().scale = 0;
        adPromptPanel->setActive(true);
    }
}

void AdManager::OnWatchAdButtonClicked() {
    if (adPromptPanel) adPromptPanel->setActive(false);
    ShowInterstitialAd();
}

void AdManager::ShowInterstitialAd() {
    // The ad was ready at the prompt but may no longer be at the click, and by then the world is
    // already frozen.
    if (!adReady()) return resume();
    interstitialAd->show();
}

void AdManager::resume() {
    timer = timeBetweenAds;
    clock().scale = 1;
    isGamePaused = false;
}

}  // namespace kb
