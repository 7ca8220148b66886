#pragma once

#include <map>

#include "platform/ads/provider.h"
#include "platform/scene/component.h"

namespace kb {

/// The advertising service: `engine().shared<Ads>()`.
class Ads {
public:
    /// The unit whose ads are for trying things out.
    static constexpr const char* testUnit = "test/interstitial";

    explicit Ads(Engine& engine);

    std::unique_ptr<AdProvider> provider;  ///< The local one, unless it is replaced.

    /// A report to give to the provider. From whichever thread it is made, the handler runs on the frame loop, at most
    /// once, and only if the listener still exists.
    AdReport reportTo(Component& listener, AdReport handler);

private:
    /// Kept here because references must not cross threads: a report carries only its ticket.
    struct Waiting {
        Ref<Component> listener;
        AdReport handler;
    };

    void deliver(std::uint64_t ticket, const AdOutcome& outcome);

    Engine& engine_;
    std::map<std::uint64_t, Waiting> waiting_;  ///< By ticket.
    std::uint64_t lastTicket_ = 0;
};

/// A component that makes requests to the ad provider.
class AdClient : public Component {
protected:
    AdProvider& provider() const;
    /// As `Ads::reportTo`, with this component as the listener.
    AdReport then(AdReport handler);
};

void addAdComponents(Registry& registry);

}  // namespace kb
