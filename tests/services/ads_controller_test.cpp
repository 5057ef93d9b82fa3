/*
 * Checks when AdsController lets an interstitial or an app-open ad appear, given the time since
 * the last one, the saved switches, the win count and whether an ad is loaded. A real AdsManager
 * runs on a scripted provider and a clock that the tests set by hand. A test adjusts the saved
 * values, calls Make to build the controller and load the ads, then moves the clock and asks for
 * an ad. An interstitial counts as shown when its ready flag has dropped, since a shown ad cannot
 * be shown again; app-open ads are asked directly through the provider.
 */
#include "services/ads_controller.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "core/log.h"
#include "data_manager/memory_data_storage.h"
#include "services/auto_show_interstitial_ads.h"
#include "services/scripted_ad_provider.h"
#include "services/service_fixture.h"

using namespace Packs;
using PackTests::ServiceLoop;

namespace {

// Every Android unit id is filled in, because the automatic interstitial and the app-open ad are
// loaded only when they have an id.
AdsManagerConfig Config() {
    AdsManagerConfig c;
    c.androidBannerId = "banner";
    c.androidInterstitialId = "inter";
    c.androidInterstitialIdAutoShow = "inter-auto";
    c.androidRewardId = "reward";
    c.androidRewardInterstitialId = "reward-inter";
    c.androidOpenAppAdsId = "open";
    return c;
}

// The starting values let an ad through: switches on, five wins, last show at 0. A test therefore
// changes just the condition it is about. Member order matters, as the later members are built on
// the earlier ones, and the controller, declared last, is destroyed first.
struct PolicyFixture : ::testing::Test {
    ServiceLoop loop;
    ScriptedAdProvider provider{loop.timers};
    AdsManager ads{Config(), AdsManager::Deps{provider, loop.timers, loop.dispatcher, loop.clock,
                                              RuntimePlatform::Android}};
    MemoryDataStorage storage;
    SavedDataIntObject delta{&storage, "DeltaTimeShowInterstitial", 60};
    SavedDataFloatObject lastTime{&storage, "LastTimeShowInterstitial", 0};
    SavedDataBoolObject showAdsClick{&storage, "ShowAdsClick", true};
    SavedDataBoolObject showAdsNextGame{&storage, "ShowAdsNextGame", true};
    SavedDataIntObject allowOpenAppAd{&storage, "AllowOpenAppAd", 1};
    SavedDataIntObject winCount{&storage, "WinCount", 5};
    Event<AppState> appState;
    std::unique_ptr<AdsController> controller;

    // Settings with both optional entries present. Tests set one of the pointers to null to stand
    // for a value that is not configured.
    AdsController::Settings All() {
        return {delta, lastTime, showAdsClick, showAdsNextGame, &allowOpenAppAd, &winCount};
    }
    // The controller's Init is what starts the ads manager here; no test calls ads.Init itself. A
    // failed ASSERT leaves this function but not the calling test.
    void Make(AdsController::Settings s) {
        controller = std::make_unique<AdsController>(ads, s, loop.clock, loop.dispatcher, &appState);
        controller->Init();
        loop.Run(8);  // every format loaded
        ASSERT_TRUE(ads.InterstitialReady());
    }
};

TEST_F(PolicyFixture, RequestAtTheIntervalIsRefusedAndJustAfterIsShown) {
    Make(All());
    // An interstitial was shown at 100 s.
    lastTime.SetValue(100);
    // Exactly 60 s after the last show. The interval has to be exceeded, not just reached, so this
    // is refused, while 60.5 s below is enough.
    loop.clock.Set(160);
    LogCapture log;
    controller->ShowInterstitial();
    EXPECT_TRUE(ads.InterstitialReady()) << "refused: 60 < 60 is false";
    EXPECT_TRUE(
        log.Contains("Cannot Show Interstitial Because: adsManager.InterstitialReady() && GetTime() - "
                     "_lastTimeShowInterstitial > "
                     "deltaTimeShowInterstitial => True && 160 - 100 > 60"));
    loop.clock.Set(160.5);
    controller->ShowInterstitial();
    EXPECT_FALSE(ads.InterstitialReady()) << "shown";
    // A regular show writes the clock's time back, which starts the next interval.
    EXPECT_FLOAT_EQ(lastTime.Value(), 160.5f);
}

TEST_F(PolicyFixture, NotReadyIsRefusedWithTheReason) {
    Make(All());
    loop.clock.Set(500);
    // Shows the loaded ad and leaves it open. The loop is not run afterwards, so no new ad can
    // load before the second request.
    controller->ShowInterstitial();
    LogCapture log;
    // 500 s have passed against an interval of 60, so the missing ad is the one reason left to
    // refuse.
    loop.clock.Set(1000);
    controller->ShowInterstitial();  // the first one still shows: not ready
    EXPECT_TRUE(log.Contains("=> False && 1000 - 500 > 60"));
}

// Names the controller method a case goes through.
enum class Call { ByClick, ByNextGame, ByAuto };

// One row of the table: the entry point, the values of the conditions and whether an ad is
// expected.
struct GateCase {
    const char* name;
    Call call;
    bool click, nextGame;
    std::optional<int> wins;  // nothing: the win counter is not configured
    bool shown;
};

class InterstitialGates : public PolicyFixture, public ::testing::WithParamInterface<GateCase> {};

TEST_P(InterstitialGates, ShowOrNot) {
    const GateCase& c = GetParam();
    // The copy is changed before Make, because that is where the controller receives its settings.
    AdsController::Settings s = All();
    if (!c.wins)
        s.winCountAskForShowInterstitial = nullptr;
    else
        winCount.SetValue(*c.wins);
    showAdsClick.SetValue(c.click);
    showAdsNextGame.SetValue(c.nextGame);
    Make(s);
    ASSERT_TRUE(ads.InterstitialAutoShowReady());
    // 1000 s after a last show at 0, so the interval cannot be what refuses a case.
    loop.clock.Set(1000);
    switch (c.call) {
        case Call::ByClick:
            controller->ShowInterstitialByClick();
            break;
        case Call::ByNextGame:
            controller->ShowInterstitialByNextGame();
            break;
        case Call::ByAuto:
            controller->ShowInterstitialByAuto();
            break;
    }
    // Looks at both units, since the automatic path may use either. A refused case must leave both
    // of them ready.
    const bool anyShown = !ads.InterstitialReady() || !ads.InterstitialAutoShowReady();
    EXPECT_EQ(anyShown, c.shown);
    if (c.shown && c.call == Call::ByAuto) {
        EXPECT_FALSE(ads.InterstitialAutoShowReady()) << "the automatic unit is preferred";
        EXPECT_TRUE(ads.InterstitialReady());
    }
}

// The click path obeys the click switch, the next-game path its own switch, and the automatic path
// the click switch too. The rows with a switch off have nine wins, so the switch alone refuses;
// the rows with four wins have both switches on, so the win count does. Without a win counter that
// condition is skipped.
INSTANTIATE_TEST_SUITE_P(
    Policy, InterstitialGates,
    ::testing::Values(GateCase{"ClickShown", Call::ByClick, true, false, 5, true},
                      GateCase{"ClickSwitchOff", Call::ByClick, false, true, 9, false},
                      GateCase{"ClickFourWins", Call::ByClick, true, true, 4, false},
                      GateCase{"ClickNoWinCounter", Call::ByClick, true, false, std::nullopt, true},
                      GateCase{"NextGameShown", Call::ByNextGame, false, true, 5, true},
                      GateCase{"NextGameSwitchOff", Call::ByNextGame, true, false, 9, false},
                      GateCase{"NextGameFourWins", Call::ByNextGame, true, true, 4, false},
                      GateCase{"AutoShown", Call::ByAuto, true, false, 5, true},
                      GateCase{"AutoClickSwitchOff", Call::ByAuto, false, true, 9, false},
                      GateCase{"AutoFourWins", Call::ByAuto, true, true, 4, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PolicyFixture, AutoFallsBackToTheMainInterstitial) {
    Make(All());
    // Use up the automatic unit, then ask again before it reloads.
    loop.clock.Set(1000);
    // The clock does not move between the two calls, so the first show must not hold back the
    // second through the interval.
    controller->ShowInterstitialByAuto();
    ASSERT_FALSE(ads.InterstitialAutoShowReady());
    controller->ShowInterstitialByAuto();
    EXPECT_FALSE(ads.InterstitialReady()) << "the main one shows instead";
}

TEST_F(PolicyFixture, AutoShowKeepsTheIntervalButRestartsTheAutomaticTimer) {
    Make(All());
    AutoShowInterstitialAds autoAds(ads, {nullptr, lastTime, &winCount});
    autoAds.OnEnable();
    autoAds.timeShowAutoAds = 25;
    lastTime.SetValue(900);
    // Set again after the saved time has changed, so the zero expected below can come from nothing
    // but the show itself.
    autoAds.timeShowAutoAds = 25;
    loop.clock.Set(1000);
    controller->ShowInterstitialAutoShow();
    EXPECT_FALSE(ads.InterstitialAutoShowReady());
    EXPECT_FLOAT_EQ(lastTime.Value(), 900) << "the interval is not restarted";
    EXPECT_FLOAT_EQ(autoAds.timeShowAutoAds, 0) << "the automatic timer is";
    // 1000 - 900 is 100, more than 60, so this passes. Had the automatic show stored 1000, the
    // difference would be 0 and the ad refused.
    controller->ShowInterstitial();
    EXPECT_FALSE(ads.InterstitialReady()) << "the next regular interstitial is not held back";
}

// One return to the app, with the conditions that decide whether it opens an ad.
struct OpenAdCase {
    const char* name;
    AppState state;
    int allowOpenAppAd;
    int wins;
    double now;  // the last interstitial was at 100 with an interval of 60
    bool shown;
};

class AppOpenGates : public PolicyFixture, public ::testing::WithParamInterface<OpenAdCase> {};

TEST_P(AppOpenGates, OnReturnToForeground) {
    const OpenAdCase& c = GetParam();
    allowOpenAppAd.SetValue(c.allowOpenAppAd);
    winCount.SetValue(c.wins);
    Make(All());
    ASSERT_TRUE(ads.IsAppOpenAdReady());
    lastTime.SetValue(100);
    loop.clock.Set(c.now);
    LogCapture log;
    // The state change is logged at once, but the decision waits in the dispatcher. That is why
    // the ad is checked both before and after the drain.
    appState.Raise(c.state);
    EXPECT_TRUE(log.Contains(std::string("OnAppStateChanged App State is ") + ToString(c.state)));
    auto ad = provider.LastAd(AdFormat::AppOpen);
    EXPECT_FALSE(ad->Showing()) << "decided on the main thread, at the next drain";
    loop.dispatcher.Drain();
    EXPECT_EQ(ad->Showing(), c.shown);
    EXPECT_FLOAT_EQ(lastTime.Value(), 100) << "the app-open ad does not move the interval";
}

// Every refused row differs from the first in one value. 161 - 100 is 61 and passes; 160 - 100 is
// exactly 60 and does not.
INSTANTIATE_TEST_SUITE_P(Policy, AppOpenGates,
                         ::testing::Values(OpenAdCase{"Shown", AppState::Foreground, 1, 5, 161, true},
                                           OpenAdCase{"Background", AppState::Background, 1, 5, 161, false},
                                           OpenAdCase{"NotAllowed", AppState::Foreground, 0, 5, 161, false},
                                           OpenAdCase{"FourWins", AppState::Foreground, 1, 4, 161, false},
                                           OpenAdCase{"WithinInterval", AppState::Foreground, 1, 5, 160,
                                                      false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Unlike the missing win counter, which lets an ad through, a missing app-open switch refuses it.
// The other conditions are all met here.
TEST_F(PolicyFixture, AppOpenNeedsTheSwitchConfigured) {
    AdsController::Settings s = All();
    s.allowOpenAppAd = nullptr;
    Make(s);
    loop.clock.Set(1000);
    appState.Raise(AppState::Foreground);
    loop.dispatcher.Drain();
    EXPECT_FALSE(provider.LastAd(AdFormat::AppOpen)->Showing());
}

}  // namespace
