#pragma once

#include "platform/ads/ads.h"

namespace kb {

class Button;

/// Freezes the world now and then and puts up a prompt, whose button shows a full-screen ad. When there is no ad to
/// show, play goes on undisturbed.
class AdManager : public AdClient {
public:
    float timeBeforeFirstAd = 20, timeBetweenAds = 300;  ///< Seconds of game time.
    float timer = 0;                                     ///< Seconds until the next prompt.
    Ref<Object> adPromptPanel;
    Ref<Button> watchAdButton;
    std::string adUnitId = Ads::testUnit;
    bool isGamePaused = false;  ///< From the prompt until the ad is over.

    static void describe(Type<AdManager>& type);

private:
    void onCreate() override;
    void onFrame() override;

    void LoadInterstitialAd();
    void RegisterEventHandlers(Interstitial& ad);
    void ShowAdPrompt();
    void OnWatchAdButtonClicked();
    void ShowInterstitialAd();
    bool adReady() const { return interstitialAd && interstitialAd->canShow(); }
    /// At normal speed, whatever it was before the prompt.
    void resume();

    std::shared_ptr<Interstitial> interstitialAd;
};

}  // namespace kb
