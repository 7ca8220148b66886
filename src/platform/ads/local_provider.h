#pragma once

#include "platform/ads/provider.h"
#include "platform/scene/component.h"

namespace kb {

/// The root of a screen that the local provider puts up. Its buttons call `answer`, which takes it down.
class AdDialog final : public Component {
public:
    std::function<void(bool yes)> onAnswer;

    static void describe(Type<AdDialog>& type);

    void answer(bool yes);
};

/// A provider that needs no network. Its consent form is the template "consent_form", whose answer it remembers, and
/// its one ad is the template "ad_card". Until it is initialised it ignores requests for ads, and without consent all
/// but those for the test unit.
class LocalAdProvider final : public AdProvider {
public:
    explicit LocalAdProvider(Engine& engine) : engine_(engine) {}

    void updateConsent(AdReport report) override { report({}); }
    void showConsentFormIfRequired(AdReport report) override;
    bool canRequestAds() const override;
    void initialize(AdReport report) override;
    void loadInterstitial(const std::string& unit, AdReport report) override;

private:
    Engine& engine_;
    bool initialized_ = false;
};

}  // namespace kb
