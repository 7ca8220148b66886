/*
 * Brings a provider's answers back to the component that asked. reportTo files the handler under a
 * ticket and returns a report that posts ticket and outcome to the engine's mailbox. From there
 * deliver runs the handler.
 */
#include "platform/ads/ads.h"

#include "platform/ads/local_provider.h"
#include "platform/engine.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene.h"

namespace kb {

Ads::Ads(Engine& engine) : provider(std::make_unique<LocalAdProvider>(engine)), engine_(engine) {}

AdReport Ads::reportTo(Component& listener, AdReport handler) {
    // Clears requests that were never answered and whose listener is gone.
    std::erase_if(waiting_, [](const auto& entry) { return !entry.second.listener; });
    const std::uint64_t ticket = ++lastTicket_;
    waiting_[ticket] = {&listener, std::move(handler)};
    return [this, ticket, mailbox = engine_.mailbox()](const AdOutcome& outcome) {
        mailbox.post([this, ticket, outcome] { deliver(ticket, outcome); });
    };
}

void Ads::deliver(std::uint64_t ticket, const AdOutcome& outcome) {
    // Taken out before the handler runs, so a second report on this ticket finds nothing.
    const auto entry = waiting_.extract(ticket);
    if (!entry || !entry.mapped().listener) return;
    engine_.scene().guard(*entry.mapped().listener, [&] { entry.mapped().handler(outcome); });
}

AdProvider& AdClient::provider() const {
    return *engine().shared<Ads>().provider;
}

AdReport AdClient::then(AdReport handler) {
    return engine().shared<Ads>().reportTo(*this, std::move(handler));
}

void addAdComponents(Registry& registry) {
    registry.add<AdDialog>("AdDialog");
}

}  // namespace kb
