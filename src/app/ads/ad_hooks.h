#pragma once

#include "platform/ads/ads.h"

namespace kb {

class ADMOBMANAGER;

/// Loads and shows an ad by hand, logging each step: for trying out a provider.
class ADSTEST : public AdClient {
public:
    std::string _adUnitId = Ads::testUnit;

    static void describe(Type<ADSTEST>& type);

    void LoadInterstitialAd();
    void ShowInterstitialAd();

private:
    void onCreate() override;

    std::shared_ptr<Interstitial> _interstitialAd;
};

/// What buttons can do about a pause for an ad.
class adsrewordedManger : public Component {
public:
    Ref<ADMOBMANAGER> adl;
    Ref<Object> danicon, loading;  ///< The signs for "done" and for "waiting".

    static void describe(Type<adsrewordedManger>& type);

    /// Swaps the one sign for the other.
    void dan();
    /// Ends the pause.
    void backtime();
    void showads() {}  ///< Buttons may be bound to it, to no effect.
};

}  // namespace kb
