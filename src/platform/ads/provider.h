#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace kb {

class Interstitial;

/// How a request to an ad provider ended.
struct AdOutcome {
    std::optional<std::string> error;
    std::shared_ptr<Interstitial> ad;  ///< What a load brought.
};

/// Takes the outcome of one request.
using AdReport = std::function<void(const AdOutcome&)>;

/// A loaded full-screen ad, good for one showing. Dropping it destroys it.
class Interstitial {
public:
    virtual ~Interstitial() = default;

    /// Called when it has been closed, or with an error when it could not be shown. Set it before showing.
    AdReport ended = [](const AdOutcome&) {};

    virtual bool canShow() const = 0;
    virtual void show() = 0;
    /// Where it came from, for the log.
    virtual std::string responseInfo() const = 0;
};

/// What an advertising network has to supply. It is called on the frame loop, and may report at any time and from any
/// thread.
class AdProvider {
public:
    virtual ~AdProvider() = default;

    /// Finds out whether the player has to be asked for consent.
    virtual void updateConsent(AdReport report) = 0;
    /// Reports when the form has been dismissed, or was not needed.
    virtual void showConsentFormIfRequired(AdReport report) = 0;
    virtual bool canRequestAds() const = 0;
    virtual void initialize(AdReport report) = 0;
    virtual void loadInterstitial(const std::string& unit, AdReport report) = 0;
};

}  // namespace kb
