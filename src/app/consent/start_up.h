#pragma once

#include "platform/ads/ads.h"

namespace kb {

/// Asks for consent, initialises the ad provider if it may, and goes on into the game whatever comes of that.
class AdMobInitializer : public AdClient {
public:
    std::string gameSceneName = "WorldScene";

    static void describe(Type<AdMobInitializer>& type);

private:
    void onCreate() override { StartConsentFlow(); }
    void onFrame() override;

    void StartConsentFlow();
    void OnConsentInfoUpdate(const AdOutcome& outcome);
    void onFormDismissed(const AdOutcome& outcome);
    void InitializeAdMob();
    void MoveToGameScene();

    bool isReadyToLoadGame = false;
};

}  // namespace kb
