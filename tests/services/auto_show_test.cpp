/*
 * Checks when automatic interstitials fire, how the countdown before one behaves, and how
 * ButtonReward passes on reward outcomes. Time is stepped by hand through FixedUpdate and Update,
 * and StubAdsManager lets each test decide what is ready and when a callback comes.
 * AutoShowInterstitialAds works from a saved interval, win count and last-show time, so the tests
 * steer it by changing those values between steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data_manager/memory_data_storage.h"
#include "services/auto_show_ads_countdown.h"
#include "services/auto_show_interstitial_ads.h"
#include "services/button_reward.h"
#include "services/stub_ads_manager.h"

using namespace Packs;
using PackTests::StubAdsManager;

namespace {

// Member order matters: the saved values need storage, autoAds takes the saved values, and the two
// subscriptions come last so they end before autoAds is destroyed.
struct AutoFixture : ::testing::Test {
    StubAdsManager ads;
    MemoryDataStorage storage;
    SavedDataIntObject delta{&storage, "DeltaTimeShowFullAdsAuto", 10};
    SavedDataFloatObject lastTime{&storage, "LastTimeShowInterstitial", 0};
    SavedDataIntObject wins{&storage, "WinCount", 5};
    AutoShowInterstitialAds autoAds{ads, {&delta, lastTime, &wins}};
    std::vector<std::string> fired;
    int shows = 0;
    Subscription s1 = autoAds.autoShowAdEvent.Scoped([this] { ++shows; });
    Subscription s2 = autoAds.autoAdsNowFireEvent.Scoped([this](std::string e) { fired.push_back(e); });

    // Seconds of fixed steps of 0.5 s until the first automatic show; -1 if none within `limit`.
    double SecondsToFirstShow(double limit = 200) {
        // Half-second steps are exact in binary, so the result can be compared exactly: step 60
        // returns 30.0. The step count starts at one on each call, but the timer in autoAds keeps
        // its value.
        for (int i = 1; i <= static_cast<int>(limit * 2); ++i) {
            autoAds.FixedUpdate(0.5f);
            if (shows > 0) return i * 0.5;
        }
        return -1;
    }
};

TEST_F(AutoFixture, FiresAtThirtySecondsOrTheIntervalWhicheverIsLater) {
    struct Case {
        int interval;
        double expected;
    };
    for (Case c : {Case{10, 30}, Case{0, 30}, Case{30, 30}, Case{45, 45}}) {
        SCOPED_TRACE(c.interval);
        delta.SetValue(c.interval);
        // All cases share one autoAds, so the timer and the records are cleared before each.
        autoAds.timeShowAutoAds = 0;
        shows = 0;
        fired.clear();
        ads.interstitialReady = true;
        EXPECT_DOUBLE_EQ(SecondsToFirstShow(), c.expected);
        EXPECT_EQ(fired, (std::vector<std::string>{"AutoShowFullAd_True_" + std::to_string(c.interval)}));
        EXPECT_FLOAT_EQ(autoAds.timeShowAutoAds, 0);
    }
}

TEST_F(AutoFixture, NothingBelowFiveWins) {
    // Five is the lowest count that works: the fixture starts at 5 and fires, 4 does not.
    wins.SetValue(4);
    ads.interstitialReady = true;
    EXPECT_EQ(SecondsToFirstShow(100), -1);
    EXPECT_FLOAT_EQ(autoAds.timeShowAutoAds, 0) << "the timer does not even run";
}

TEST_F(AutoFixture, WaitsForAReadyInterstitialWhileCounting) {
    ads.interstitialReady = false;
    // The timer passes 30 s without a ready ad and isn't reset, so a single step after one becomes
    // ready is enough.
    EXPECT_EQ(SecondsToFirstShow(40), -1);
    ads.interstitialReady = true;
    autoAds.FixedUpdate(0.5f);
    EXPECT_EQ(shows, 1);
}

TEST_F(AutoFixture, AnInterstitialRestartsTheTimerOnlyWhileEnabled) {
    ads.interstitialReady = true;
    // OnEnable starts watching lastTime and OnDisable stops it; 29 is a value that a reset would
    // visibly change.
    autoAds.OnEnable();
    autoAds.timeShowAutoAds = 29;
    lastTime.SetValue(12);
    EXPECT_FLOAT_EQ(autoAds.timeShowAutoAds, 0);
    autoAds.OnDisable();
    autoAds.timeShowAutoAds = 29;
    lastTime.SetValue(13);
    EXPECT_FLOAT_EQ(autoAds.timeShowAutoAds, 29);
}

TEST(AutoShowAdsCountdown, TextRoundsHalvesToEvenAndFiresAtZero) {
    AutoShowAdsCountdown view;
    view.txtTextData = TextLocalizeData("Ad in");
    std::vector<std::string> texts;
    std::vector<bool> shown;
    int now = 0;
    auto a = view.onText.Scoped([&](std::string t) { texts.push_back(t); });
    auto b = view.onShown.Scoped([&](bool v) { shown.push_back(v); });
    auto c = view.autoAdsNowEvent.Scoped([&] { ++now; });

    view.Update(100);  // not shown: nothing happens
    EXPECT_EQ(now, 0);
    EXPECT_TRUE(texts.empty());

    view.Show();
    EXPECT_EQ(view.Text(), "Ad in 5s");
    struct Step {
        float dt;
        const char* text;
    };
    // 4.5 -> 4, 3.5 -> 4, 2.5 -> 2, 1.5 -> 2, 0.5 -> 0
    for (Step s : {Step{0.5f, "Ad in 4s"}, Step{1.0f, "Ad in 4s"}, Step{1.0f, "Ad in 2s"},
                   Step{1.0f, "Ad in 2s"}, Step{1.0f, "Ad in 0s"}}) {
        view.Update(s.dt);
        EXPECT_EQ(texts.back(), s.text);
    }
    // With 0.5 s left the text already reads 0s, but the event waits until the remaining time
    // itself reaches zero.
    EXPECT_EQ(now, 0);
    view.Update(0.5f);
    EXPECT_EQ(now, 1);
    EXPECT_FALSE(view.Shown());
    EXPECT_EQ(shown, (std::vector<bool>{true, false}));
    view.Update(1);
    EXPECT_EQ(now, 1) << "hidden: no second firing";
}

TEST(ButtonReward, ReadinessFollowsLoadedRewardsWhileEnabled) {
    StubAdsManager ads;
    ButtonReward button(ads);
    std::vector<std::string> seen;
    auto a = button.onRewardReady.Scoped([&] { seen.push_back("ready"); });
    auto b = button.onRewardNotReady.Scoped([&] { seen.push_back("not ready"); });
    // OnEnable reports the current state at once, which is where the first "not ready" comes from;
    // the raise after OnDisable adds nothing.
    button.OnEnable();
    ads.rewardReady = true;
    ads.rewardLoaded.Raise();
    button.OnDisable();
    ads.rewardLoaded.Raise();
    EXPECT_EQ(seen, (std::vector<std::string>{"not ready", "ready"}));
}

TEST(ButtonReward, PassesItsOutcomesAndDropsThemOnceGone) {
    StubAdsManager ads;
    std::vector<std::string> seen;
    {
        ButtonReward button(ads);
        auto a = button.onRewardOpen.Scoped([&] { seen.push_back("open"); });
        auto b = button.onRewardSuccess.Scoped([&] { seen.push_back("success"); });
        auto c = button.onRewardClosed.Scoped([&] { seen.push_back("closed"); });
        auto d = button.onRewardCancel.Scoped([&] { seen.push_back("cancel"); });
        auto e = button.onRewardFailedOpen.Scoped([&] { seen.push_back("failed"); });
        button.ShowReward();
        ads.rewardOpen();
        ads.rewardSuccess();
        ads.rewardClose();
        ads.rewardFailed();
        ads.rewardCancel();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"open", "success", "closed", "failed", "cancel"}));
    // The stub still holds the callbacks given to it by ShowReward, so one can arrive after the
    // button has been destroyed.
    ads.rewardSuccess();  // the button is gone
    EXPECT_EQ(seen.size(), 5u);
}

}  // namespace
