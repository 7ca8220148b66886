/*
 * Answers ad requests with dialogs spawned from templates. showDialog leaves the report with the
 * dialog, and AdDialog::answer passes the choice on and takes the screen down. The consent given
 * lives only in the store, where canRequestAds looks it up on each call.
 */
#include "platform/ads/local_provider.h"

#include "platform/ads/ads.h"
#include "platform/content/content.h"
#include "platform/engine.h"
#include "platform/scene/scene.h"
#include "platform/scene/type.h"
#include "platform/storage/store.h"

namespace kb {
namespace {

constexpr const char* consentKey = "ad_consent";  // Absent until the form has been answered.
constexpr const char *granted = "granted", *declined = "declined";

/// Puts up a template with an `AdDialog`. The report is made after the answer has been acted on, or at once with an
/// error when the template is unusable.
void showDialog(Engine& engine, const std::string& name, AdReport report, std::function<void(bool)> act = {}) {
    Template source;
    try {
        source = engine.content().get(name);
    } catch (const ContentError& error) {
        return report({.error = error.what()});
    }
    const Ref<Object> screen = engine.scene().spawnUnder(source, {});
    const Ref<AdDialog> dialog = screen->get<AdDialog>();
    if (!dialog) {
        // The screen has been spawned by now and would stay up with nothing to answer it.
        screen->destroy();
        return report({.error = name + " has no AdDialog"});
    }
    dialog->onAnswer = [report = std::move(report), act = std::move(act)](bool yes) {
        // Acts first, so that whoever gets the report already finds the consent stored.
        if (act) act(yes);
        report({});
    };
}

class PlaceholderCard final : public Interstitial {
public:
    PlaceholderCard(Engine& engine, std::string unit) : engine_(engine), unit_(std::move(unit)) {}

    bool canShow() const override { return !shown_; }
    std::string responseInfo() const override { return "placeholder card for " + unit_; }

    void show() override {
        // Marked before the dialog is tried, so a card whose template failed counts as shown too.
        if (std::exchange(shown_, true)) return ended({.error = "the card has been shown already"});
        // The dialog gets a copy of the handler, so it can still report after the card has been
        // dropped.
        showDialog(engine_, "ad_card", ended);
    }

private:
    Engine& engine_;
    std::string unit_;
    bool shown_ = false;
};

}  // namespace

void AdDialog::describe(Type<AdDialog>& type) {
    type.method("answer", &AdDialog::answer);
}

void AdDialog::answer(bool yes) {
    // Emptied before the call, so that a second press cannot report again.
    if (onAnswer) std::exchange(onAnswer, {})(yes);
    object().destroy();
}

void LocalAdProvider::showConsentFormIfRequired(AdReport report) {
    Store& store = engine_.shared<Store>();
    // Either answer counts: a player who declined is not asked again.
    if (!store.getString(consentKey).empty()) return report({});
    showDialog(engine_, "consent_form", std::move(report), [&store](bool yes) {
        store.set(consentKey, yes ? granted : declined);
        store.save();
    });
}

bool LocalAdProvider::canRequestAds() const {
    return engine_.shared<Store>().getString(consentKey) == granted;
}

void LocalAdProvider::initialize(AdReport report) {
    initialized_ = true;
    report({});
}

void LocalAdProvider::loadInterstitial(const std::string& unit, AdReport report) {
    // The caller hears nothing in these cases, not even an error. Before initialize that holds for
    // the test unit too.
    if (!initialized_ || (unit != Ads::testUnit && !canRequestAds())) return;
    report({.ad = std::make_shared<PlaceholderCard>(engine_, unit)});
}

}  // namespace kb
