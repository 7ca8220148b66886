#include "app/consent/start_up.h"

#include "platform/engine.h"
#include "platform/scene/type.h"

namespace kb {

void AdMobInitializer::describe(Type<AdMobInitializer>& type) {
    type.field("gameSceneName", &AdMobInitializer::gameSceneName);
    type.field("isReadyToLoadGame", &AdMobInitializer::isReadyToLoadGame);
}

void AdMobInitializer::onFrame() {
    if (std::exchange(isReadyToLoadGame, false)) MoveToGameScene();
}

void AdMobInitializer::StartConsentFlow() {
    provider().updateConsent(then([this](const AdOutcome& outcome) { OnConsentInfoUpdate(outcome); }));
}

void AdMobInitializer::OnConsentInfoUpdate(const AdOutcome& outcome) {
    if (outcome.error) {
        log().error("خطأ في تحديث معلومات الموافقة: {}", *outcome.error);  // Could not update the consent information.
        isReadyToLoadGame = true;
        return;
    }
    provider().showConsentFormIfRequired(then([this](const AdOutcome& form) { onFormDismissed(form); }));
}

void AdMobInitializer::onFormDismissed(const AdOutcome& outcome) {
    // Could not show the form. An earlier answer may still hold.
    if (outcome.error) log().error("خطأ أثناء عرض نافذة موافقة GDPR: {}", *outcome.error);
    if (provider().canRequestAds()) return InitializeAdMob();

    // The player declined, or ads cannot be requested.
    log().warning("اللاعب رفض الموافقة أو لا يمكن طلب إعلانات. يتم الانتقال للعبة.");
    isReadyToLoadGame = true;
}

void AdMobInitializer::InitializeAdMob() {
    log().info("جاري تهيئة حزمة Google Mobile Ads...");  // Initialising.
    provider().initialize(then([this](const AdOutcome&) {
        log().info("تمت تهيئة AdMob بنجاح التام!");  // Initialised.
        isReadyToLoadGame = true;
    }));
}

void AdMobInitializer::MoveToGameScene() {
    log().info("جاري الانتقال إلى مشهد اللعبة: {}", gameSceneName);  // Moving to the game scene.
    engine().loadScene(gameSceneName);
}

}  // namespace kb
