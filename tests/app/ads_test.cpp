/*
 * Tests the consent start-up and the ad timer in a sandboxed game. `ScriptedProvider` notes each
 * request and holds its report open; the test then sends an outcome through `answer`, which calls
 * the report from another thread and runs a frame for the game to act on it. The tests check the
 * requests made, the log, the scene and the clock's scale, where 0 means frozen.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <random>
#include <thread>

#include "app/ads/ad_timer.h"
#include "app/game.h"
#include "platform/ads/local_provider.h"
#include "platform/ui/controls.h"
#include "support/sandbox.h"

namespace kb {
namespace {

using testing::ElementsAreArray;

/// A provider whose requests stay open until the test answers them, from another thread.
struct ScriptedProvider : AdProvider {
    // An ad that only records that it was shown. The test sets `ready` to false to make it expire.
    struct Ad : Interstitial {
        bool ready = true, shown = false;

        bool canShow() const override { return ready; }
        void show() override { shown = true; }
        std::string responseInfo() const override { return ""; }
    };

    bool allowed = true;
    std::string asked;  ///< A letter for each request.
    // The report of the latest request. The next request replaces it, so a test that needs an
    // older one has to copy it.
    AdReport open;

    void updateConsent(AdReport report) override { take('u', std::move(report)); }
    void showConsentFormIfRequired(AdReport report) override { take('f', std::move(report)); }
    bool canRequestAds() const override { return allowed; }
    void initialize(AdReport report) override { take('i', std::move(report)); }
    void loadInterstitial(const std::string&, AdReport report) override { take('l', std::move(report)); }

    // The letters are u for a consent update, f for the form, i for initialisation and l for a
    // load, so a full start-up reads "ufi".
    void take(char request, AdReport report) {
        asked += request;
        open = std::move(report);
    }
};

struct AdTest : testing::Test {
    AdTest() { std::filesystem::remove_all(folder); }
    ~AdTest() override {
        // The game goes first, so that the folder isn't removed while the game still uses it.
        game.reset();
        std::filesystem::remove_all(folder);
    }

    void start(bool scripted = true) {
        // Replaces any earlier game but keeps the folder, so a second start finds what the first
        // one saved.
        game.emplace(gameComponents(), EngineOptions{.dataFolder = folder});
        game->log.recording = true;
        // The game owns the provider; the plain pointer is good only until that game is replaced
        // or reset.
        if (scripted) game->shared<Ads>().provider.reset(provider = new ScriptedProvider);
    }

    void answer(const AdReport& report, const AdOutcome& outcome) {
        // The join makes sure that the report has been delivered before the frame that should act
        // on it.
        std::thread(report, outcome).join();
        game->frames(1);
    }

    std::vector<std::string> logged() {
        std::vector<std::string> lines;
        // The level's number picks the letter, so this string must keep the order of `Log::Level`.
        // A warning "x" becomes "Wx".
        for (const Log::Line& line : game->log.take()) lines.push_back("IWE"[static_cast<int>(line.level)] + line.text);
        return lines;
    }

    /// A timer that prompts after 1 s and then every 5 s.
    Ref<AdManager> buildTimer(const std::string& wiring = "adPromptPanel: prompt, watchAdButton: prompt") {
        const std::string timer = "AdManager: {timeBeforeFirstAd: 1, timeBetweenAds: 5, " + wiring + "}\n";
        return game->build(timer + "children: {prompt: {Button: }}")->get<AdManager>();
    }

    // The random number keeps test runs that overlap out of each other's folders.
    std::string folder = testing::TempDir() + "knockabout-ads-" + std::to_string(std::random_device()());
    std::optional<Sandbox> game;
    ScriptedProvider* provider = nullptr;
};

TEST_F(AdTest, EveryConsentOutcomeEndsInTheWorld) {
    const std::string updateError = "Eخطأ في تحديث معلومات الموافقة: oops";
    const std::string formError = "Eخطأ أثناء عرض نافذة موافقة GDPR: oops";
    const std::string refused = "Wاللاعب رفض الموافقة أو لا يمكن طلب إعلانات. يتم الانتقال للعبة.";
    const std::string starting = "Iجاري تهيئة حزمة Google Mobile Ads...", started = "Iتمت تهيئة AdMob بنجاح التام!";
    const std::string moving = "Iجاري الانتقال إلى مشهد اللعبة: WorldScene";
    // `failing` is the request answered with an error, or '-' for none. A failed update goes
    // straight to the world even with ads allowed, while a failed form still leads to
    // initialisation if they are allowed: hence "u" against "ufi".
    const struct {
        char failing;
        bool allowed;
        std::string requests;
        std::vector<std::string> lines;
    } cases[] = {{'u', true, "u", {updateError, moving}},
                 {'f', true, "ufi", {formError, starting, started, moving}},
                 {'f', false, "uf", {formError, refused, moving}},
                 {'-', false, "uf", {refused, moving}},
                 {'-', true, "ufi", {starting, started, moving}}};

    start();
    for (const auto& [failing, allowed, requests, lines] : cases) {
        SCOPED_TRACE(requests + " failing at " + failing);
        // One game serves all the cases, so the provider's state is set anew for each.
        provider->allowed = allowed;
        provider->asked.clear();
        game->loadScene(0);
        for (const char request : requests) {
            // Several frames pass without an answer, to show that the scene waits for it.
            game->frames(5);
            ASSERT_EQ(game->sceneName(), "ConsentScene");
            answer(provider->open, request == failing ? AdOutcome{.error = "oops"} : AdOutcome{});
        }
        EXPECT_EQ(provider->asked, requests);
        EXPECT_THAT(logged(), ElementsAreArray(lines));
        game->frames(1);
        EXPECT_EQ(game->sceneName(), "WorldScene");
        // Throws away what the world scene logged, so that the next case compares only its own
        // lines.
        logged();
    }
}

TEST_F(AdTest, TheLocalProviderAsksOnceAndRemembersTheAnswer) {
    for (const bool yes : {true, false}) {
        game.reset();
        // The folder is emptied only between the two answers. Within one answer the second start
        // must find the saved choice and show no form.
        std::filesystem::remove_all(folder);
        for (const bool firstStart : {true, false}) {
            start(false);
            game->loadScene(0);
            game->frames(6);
            const auto forms = game->scene().all<AdDialog>();
            ASSERT_EQ(forms.size(), firstStart ? 1U : 0U);
            if (firstStart) forms[0]->answer(yes);
            game->frames(4);
            EXPECT_EQ(game->sceneName(), "WorldScene");
            EXPECT_EQ(game->shared<Ads>().provider->canRequestAds(), yes);
        }
    }
}

TEST_F(AdTest, ReportsThatComeTwiceOrTooLateAreDropped) {
    start();
    const Ref<Object> startUp = game->build("AdMobInitializer:");
    // Copied, because the form request that follows overwrites `open`.
    const AdReport update = provider->open;
    answer(update, {});
    // If the repeated report counted, the form would be asked for twice and `asked` would read
    // "uff".
    answer(update, {});
    // The form request is still open at this point. Its answer must find nobody to go on to
    // initialisation, so no "i" may follow.
    startUp->destroy();
    game->frames(1);
    answer(provider->open, {});
    EXPECT_EQ(provider->asked, "uf");

    game.reset();
    // The game no longer exists here; the test passes if the call simply returns.
    update({});
}

TEST_F(AdTest, AFailedLoadIsRetriedWithoutFreezing) {
    start();
    const Ref<AdManager> timer = buildTimer();
    answer(provider->open, {.error = "oops"});
    // Long enough for the first prompt to fall due while no ad is loaded.
    game->wait(1);
    EXPECT_THAT(logged(), ElementsAreArray({"Eفشل تحميل الإعلان البيني: oops",
                                            "Iالإعلان غير جاهز بعد، إعادة ضبط العداد لتجنب إيقاف اللعبة."}));
    EXPECT_EQ(game->clock.scale, 1);
    // The first load and one retry.
    EXPECT_EQ(provider->asked, "ll");
    // The countdown starts again at `timeBetweenAds`; the tolerance allows for the frames already
    // run.
    EXPECT_NEAR(timer->timer, 5, 0.1);
}

TEST_F(AdTest, AnAdThatFailsAfterThePromptEndsTheFreeze) {
    for (const bool expires : {true, false}) {
        start();
        const Ref<AdManager> timer = buildTimer();
        const auto ad = std::make_shared<ScriptedProvider::Ad>();
        answer(provider->open, {.ad = ad});
        // Goes just past the first prompt at 1 s, which has to freeze the game before the rest
        // means anything.
        game->wait(1.1F);
        ASSERT_EQ(game->clock.scale, 0);

        // The ad either expires while the prompt is open, and is then never shown, or is shown and
        // fails afterwards. Both must set the clock going again.
        ad->ready = !expires;
        timer->watchAdButton->clicked.raise();
        EXPECT_EQ(ad->shown, !expires);
        if (!expires) answer(ad->ended, {.error = "oops"});
        EXPECT_EQ(game->clock.scale, 1);
        EXPECT_FALSE(timer->isGamePaused);
        // An ad that was shown is followed by a new load; for the expired one no second load is
        // expected by this point.
        EXPECT_EQ(provider->asked, expires ? "l" : "ll");
    }
}

TEST_F(AdTest, APromptWithNoWayOutNeverFreezes) {
    // Each wiring leaves out either the button or the panel. Even with an ad ready, the timer must
    // then start over at 5 s and leave the clock running.
    for (const char* wiring : {"adPromptPanel: prompt", "watchAdButton: prompt"}) {
        start();
        const Ref<AdManager> timer = buildTimer(wiring);
        answer(provider->open, {.ad = std::make_shared<ScriptedProvider::Ad>()});
        game->wait(1);
        EXPECT_EQ(game->clock.scale, 1) << wiring;
        EXPECT_NEAR(timer->timer, 5, 0.1) << wiring;
    }
}

}  // namespace
}  // namespace kb
