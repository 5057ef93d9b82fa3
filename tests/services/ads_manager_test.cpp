/*
 * Runs AdsManager on a scripted ad provider and a loop whose time moves only when a test advances
 * it. Init queues the loads, timers send them to the provider one queue step per second, and the
 * provider's reports come back through the dispatcher, so a test has to run a frame or drain
 * before it sees them. Tests that watch the first loads or script failures set that up before
 * Init. To play the user, a test takes the current ad from the provider and closes it, grants its
 * reward or clicks it. Together the tests cover the queue, the retry waits, the callback order and
 * the reload after a close.
 */
#include "services/ads_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "core/log.h"
#include "data_manager/memory_data_storage.h"
#include "data_manager/saved_data_int_object.h"
#include "services/button_reward.h"
#include "services/scripted_ad_provider.h"
#include "services/service_fixture.h"

using namespace Packs;
using PackTests::ServiceLoop;

namespace {

// The two platforms have different ids for every format, so an id taken from the wrong platform
// shows up in a comparison.
AdsManagerConfig FullConfig() {
    AdsManagerConfig c;
    c.androidBannerId = "a-banner";
    c.androidInterstitialId = "a-inter";
    c.androidInterstitialIdAutoShow = "a-inter-auto";
    c.androidRewardId = "a-reward";
    c.androidRewardInterstitialId = "a-reward-inter";
    c.androidOpenAppAdsId = "a-open";
    c.iosBannerId = "i-banner";
    c.iosInterstitialId = "i-inter";
    c.iosInterstitialIdAutoShow = "i-inter-auto";
    c.iosRewardId = "i-reward";
    c.iosRewardInterstitialId = "i-reward-inter";
    c.iosOpenAppAdsId = "i-open";
    return c;
}

// Only the four formats Init always queues: banner, interstitial, rewarded, rewarded interstitial.
AdsManagerConfig PlainConfig() {
    AdsManagerConfig c = FullConfig();
    c.androidInterstitialIdAutoShow.clear();
    c.androidOpenAppAdsId.clear();
    return c;
}

// The manager is on the heap so that a test can pick its configuration, replace it or drop it
// early. It is declared after the loop and the provider it refers to, and so is destroyed before
// them.
struct AdsFixture : ::testing::Test {
    ServiceLoop loop;
    ScriptedAdProvider provider{loop.timers};
    std::unique_ptr<AdsManager> ads;
    std::vector<std::string> calls;

    // Does not call Init, which leaves room to subscribe or request a banner before the first
    // load.
    void Make(AdsManagerConfig config, RuntimePlatform platform = RuntimePlatform::Desktop) {
        ads = std::make_unique<AdsManager>(
            config, AdsManager::Deps{provider, loop.timers, loop.dispatcher, loop.clock, platform});
    }
    // Returns a callback that appends its name to calls, so one comparison checks both which
    // callbacks ran and in what order. It holds a pointer to the fixture and a copy of the name.
    AdCallback Record(std::string name) {
        return [this, name] { calls.push_back(name); };
    }
    // Init and run until every queued load has been answered.
    void Start(AdsManagerConfig config) {
        Make(config);
        ads->Init();
        // Six entries at one per second are the longest queue, so eight seconds cover the full
        // configuration as well.
        loop.Run(8);
    }
};

// Six queue entries give seven requests, because the entry at second 2 loads both interstitials
// and the automatic one then has an entry of its own at second 3.
TEST_F(AdsFixture, InitQueuesOneLoadPerSecondInOrder) {
    Make(FullConfig());
    ads->Init();
    loop.Run(0.5);
    EXPECT_TRUE(provider.Requests().empty()) << "the first load waits the queue's first second";
    // Reaches 7.5 s in total, past the last entry at 6 s, so an unexpected extra load in the next
    // second would be caught by the count.
    loop.Run(7);
    struct Expected {
        AdFormat format;
        const char* unit;
        double time;
    };
    // The main interstitial's load also loads the automatic one in the same step.
    const std::vector<Expected> expected = {
        {AdFormat::Banner, "a-banner", 1},
        {AdFormat::Interstitial, "a-inter", 2},
        {AdFormat::Interstitial, "a-inter-auto", 2},
        {AdFormat::Interstitial, "a-inter-auto", 3},
        {AdFormat::Rewarded, "a-reward", 4},
        {AdFormat::RewardedInterstitial, "a-reward-inter", 5},
        {AdFormat::AppOpen, "a-open", 6},
    };
    const auto& got = provider.Requests();
    // Stops the test on a wrong count, since the loop below indexes both lists by the same
    // position.
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(got[i].format, expected[i].format) << i;
        EXPECT_EQ(got[i].unitId, expected[i].unit) << i;
        EXPECT_DOUBLE_EQ(got[i].time, expected[i].time) << i;
    }
    EXPECT_TRUE(provider.Initialized());
}

TEST_F(AdsFixture, OptionalFormatsAreNotQueuedWithoutIds) {
    Start(PlainConfig());
    for (const auto& r : provider.Requests()) {
        EXPECT_NE(r.format, AdFormat::AppOpen);
        EXPECT_NE(r.unitId, "a-inter-auto");
    }
    // The loop above would also pass with no requests at all; the count rules that out.
    EXPECT_EQ(provider.Requests().size(), 4u);
}

TEST_F(AdsFixture, DisabledAdsLoadNothing) {
    AdsManagerConfig c = FullConfig();
    c.enableAds = false;
    Make(c);
    ads->Init();
    // Longer than the whole queue would take, so a load that is merely late would still be seen.
    loop.Run(10);
    EXPECT_TRUE(provider.Requests().empty());
    EXPECT_FALSE(provider.Initialized());
}

// Each failing format is tried on its own, with the wait doubling from 4 s and stopping at 32.
TEST_F(AdsFixture, RetryWaitsGrowFourToThirtyTwoPerKey) {
    struct Case {
        AdFormat format;
        const char* key;
    };
    for (const Case& c : {Case{AdFormat::Banner, "Banner"}, Case{AdFormat::Interstitial, "Interstitial"},
                          Case{AdFormat::Rewarded, "Reward"}, Case{AdFormat::AppOpen, "OpenAd"}}) {
        SCOPED_TRACE(c.key);
        // A fresh loop, provider and manager for each format, so the clock starts again at zero
        // and no retry wait carries over.
        ServiceLoop l;
        ScriptedAdProvider p(l.timers);
        p.SetAlwaysFail(c.format, true);
        // The automatic interstitial is left out because its requests have the same format as the
        // main one and would mix into the list of times.
        AdsManagerConfig config = PlainConfig();
        config.androidOpenAppAdsId = "a-open";
        AdsManager m(config, AdsManager::Deps{p, l.timers, l.dispatcher, l.clock, RuntimePlatform::Desktop});
        m.Init();
        // The five waits add up to 4 + 8 + 16 + 32 + 32 = 92 s; the rest leaves room for the first
        // load and for rounding to the queue's seconds.
        l.Run(110);
        const auto times = p.RequestTimes(c.format);
        // Five waits need six requests; with fewer, the loop below would read past the end.
        ASSERT_GE(times.size(), 6u);
        // A failure is reported on the frame after the request (0.5 s); the retry then waits its
        // delay and joins the queue, which runs on whole seconds.
        const std::vector<double> delays = {4, 8, 16, 32, 32};
        for (std::size_t i = 0; i < delays.size(); ++i) {
            // For the banner, requests at 1 and 6 give 6 - 1.5 = 4.5 s, which lies between the 4 s
            // delay and the second the queue may add.
            const double waited = times[i + 1] - (times[i] + 0.5);
            EXPECT_GE(waited, delays[i]) << "retry " << i;
            EXPECT_LT(waited, delays[i] + 1.0) << "retry " << i;
        }
        // After the repeated failures the delay is still 32, not 64.
        EXPECT_DOUBLE_EQ(m.RetryDelay(c.key), 32);
    }
}

TEST_F(AdsFixture, BannerRetriesWithExactTimes) {
    provider.SetAlwaysFail(AdFormat::Banner, true);
    Make(PlainConfig());
    ads->Init();
    loop.Run(100);
    // The failure of the request at 1 arrives at 1.5; 4 s later is 5.5, and the queue sends it at
    // 6. In the same way 6.5 + 8 gives 15, 15.5 + 16 gives 32, 32.5 + 32 gives 65 and 65.5 + 32
    // gives 98. The next would fall after the 100 s run.
    EXPECT_EQ(provider.RequestTimes(AdFormat::Banner), (std::vector<double>{1, 6, 15, 32, 65, 98}));
}

TEST_F(AdsFixture, RetryStopsOnceALoadSucceeds) {
    provider.FailNextLoads(AdFormat::Rewarded, 2);
    Start(PlainConfig());
    loop.Run(60);
    // Two failures and the load that succeeds. The extra minute is longer than the longest wait,
    // so a retry still pending would have added a fourth.
    EXPECT_EQ(provider.RequestTimes(AdFormat::Rewarded).size(), 3u);
    EXPECT_TRUE(ads->RewardVideoReady());
}

TEST_F(AdsFixture, RewardedInterstitialFailureIsLoggedAndNotRetried) {
    LogCapture log;
    provider.SetAlwaysFail(AdFormat::RewardedInterstitial, true, "no inventory");
    Start(PlainConfig());
    loop.Run(100);
    // The other formats tested above would have retried several times in this span; this one stays
    // at its single request.
    EXPECT_EQ(provider.RequestTimes(AdFormat::RewardedInterstitial).size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no inventory"));
}

TEST_F(AdsFixture, InterstitialReloadsAfterClose) {
    Start(PlainConfig());
    ASSERT_TRUE(ads->InterstitialReady());
    // Taken before the show, because LastAd returns the replacement once the reload has happened.
    auto first = provider.LastAd(AdFormat::Interstitial);
    ads->ShowInterstitial(Record("open"), Record("failed"), Record("close"));
    EXPECT_FALSE(ads->InterstitialReady()) << "a shown ad cannot show again";
    loop.Frame(0.5);
    EXPECT_EQ(calls, (std::vector<std::string>{"open"}));
    // Counted before the close, so the one extra request found later must be the reload.
    const std::size_t before = provider.RequestTimes(AdFormat::Interstitial).size();
    first->Close();
    loop.Frame(0.5);
    EXPECT_EQ(calls, (std::vector<std::string>{"open", "close"}));
    // Closing does not free the ad yet. The old one lives until the next load replaces it, as
    // checked below.
    EXPECT_TRUE(first->Destroyed() == false);
    loop.Run(2);
    EXPECT_EQ(provider.RequestTimes(AdFormat::Interstitial).size(), before + 1);
    EXPECT_TRUE(first->Destroyed()) << "the next load destroys the old ad";
    EXPECT_TRUE(ads->InterstitialReady());
    EXPECT_NE(provider.LastAd(AdFormat::Interstitial), first);
}

// Init is never called, so there is no ad. The request is dropped without even the failed
// callback, unlike ShowReward, which reports a failure.
TEST_F(AdsFixture, InterstitialNotReadyCallsNothing) {
    Make(PlainConfig());
    ads->ShowInterstitial(Record("open"), Record("failed"), Record("close"));
    loop.Run(1);
    EXPECT_TRUE(calls.empty());
}

TEST_F(AdsFixture, InterstitialThatFailsToShowReportsAndReloads) {
    // Loading still works and just the show fails, so the ad is ready when it is requested.
    provider.SetFailShow(AdFormat::Interstitial, true);
    Start(PlainConfig());
    const std::size_t before = provider.RequestTimes(AdFormat::Interstitial).size();
    ads->ShowInterstitial(Record("open"), Record("failed"), Record("close"));
    loop.Run(2);
    // A failed show reports neither open nor close, yet it leads to a reload just as a close does.
    EXPECT_EQ(calls, (std::vector<std::string>{"failed"}));
    EXPECT_EQ(provider.RequestTimes(AdFormat::Interstitial).size(), before + 1);
}

TEST_F(AdsFixture, AutoShowInterstitialIsSeparateAndReloadsItself) {
    Start(FullConfig());
    ASSERT_TRUE(ads->InterstitialAutoShowReady());
    ASSERT_TRUE(ads->InterstitialReady());
    // The automatic unit is the last interstitial loaded, so LastAd returns it and not the main
    // one. The id check below guards that assumption.
    auto autoAd = provider.LastAd(AdFormat::Interstitial);
    ASSERT_EQ(autoAd->UnitId(), "a-inter-auto");
    ads->ShowInterstitialAutoShow(Record("open"), nullptr, Record("close"));
    EXPECT_TRUE(ads->InterstitialReady()) << "the main interstitial stays ready";
    autoAd->Close();
    loop.Run(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"open", "close"}));
    // The reload asks for the automatic unit again; the main interstitial, still unused, is not
    // requested.
    EXPECT_EQ(provider.Requests().back().unitId, "a-inter-auto");
    EXPECT_TRUE(ads->InterstitialAutoShowReady());
}

// One way a rewarded ad can end, with the callbacks expected from it.
struct RewardCase {
    const char* name;
    bool reward;            // the player earns the reward
    bool rewardAfterClose;  // ... reported 0.1 s after the close
    std::vector<std::string> expected;
};

class RewardOutcome : public AdsFixture, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardOutcome, CallbacksInOrder) {
    const RewardCase& c = GetParam();
    Start(PlainConfig());
    ASSERT_TRUE(ads->RewardVideoReady());
    auto ad = provider.LastAd(AdFormat::Rewarded);
    ads->ShowReward(Record("open"), Record("failed"), Record("close"), Record("cancel"), Record("success"));
    // Lets the open report arrive before the ad is closed or rewarded.
    loop.Frame(0.1);
    if (c.reward && !c.rewardAfterClose) ad->GrantReward({"hint", 1});
    ad->Close();
    // The reward may be reported a moment after the close. It must still count, so the manager
    // cannot settle on a cancel as soon as the close arrives.
    if (c.reward && c.rewardAfterClose) {
        loop.Frame(0.1);
        ad->GrantReward({"hint", 1});
    }
    // Small steps, so that the short wait after the close runs out within this second.
    loop.Run(1, 0.1);
    EXPECT_EQ(calls, c.expected);
    loop.Run(2);
    EXPECT_TRUE(ads->RewardVideoReady()) << "reloaded after the close";
    EXPECT_NE(provider.LastAd(AdFormat::Rewarded), ad);
}

// The close comes last in every row. Without a reward it follows the cancel; with one it follows
// the success, whether the reward was reported before or after the ad closed.
INSTANTIATE_TEST_SUITE_P(
    Rewarded, RewardOutcome,
    ::testing::Values(RewardCase{"NoReward", false, false, {"open", "cancel", "close"}},
                      RewardCase{"Reward", true, false, {"open", "success", "close"}},
                      RewardCase{"RewardJustAfterClose", true, true, {"open", "success", "close"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A watch-an-ad button grants a hint only once the ad reports the reward, never on opening or
// on closing early.
TEST_F(AdsFixture, RewardButtonGrantsOnlyAfterCompletion) {
    MemoryDataStorage storage;
    SavedDataIntObject hints(&storage, "HintCount", 0);
    Start(PlainConfig());
    ButtonReward button(*ads);
    auto grant = button.onRewardSuccess.Scoped([&] { hints.AddInt(1); });
    button.OnEnable();

    auto ad = provider.LastAd(AdFormat::Rewarded);
    button.ShowReward();
    loop.Run(1);
    EXPECT_EQ(hints.Value(), 0) << "opened, not completed";
    ad->Close();
    loop.Run(3);
    EXPECT_EQ(hints.Value(), 0) << "closed early";

    ASSERT_TRUE(ads->RewardVideoReady());
    // The first ad was used up and replaced after its close, so the handle has to be fetched
    // again.
    ad = provider.LastAd(AdFormat::Rewarded);
    button.ShowReward();
    ad->GrantReward({"hint", 1});
    EXPECT_EQ(hints.Value(), 0) << "granted on the main thread, at the next drain";
    loop.Frame(0.1);
    EXPECT_EQ(hints.Value(), 1);
    // Closing after the reward must not grant a second hint.
    ad->Close();
    loop.Run(1);
    EXPECT_EQ(hints.Value(), 1);
}

TEST_F(AdsFixture, RewardNotReadyFailsAtOnce) {
    Make(PlainConfig());
    ads->ShowReward(Record("open"), Record("failed"), Record("close"), Record("cancel"), Record("success"));
    // The loop is not run before this check: with no ad loaded, the failed callback is called
    // inside ShowReward itself.
    EXPECT_EQ(calls, (std::vector<std::string>{"failed"}));
}

TEST_F(AdsFixture, RewardEventsAndClickOnReward) {
    int loaded = 0, opened = 0, clicked = 0;
    Make(PlainConfig());
    // Subscribed between Make and Init, because the load to be counted happens soon after Init.
    auto s1 = ads->OnRewardLoaded().Scoped([&] { ++loaded; });
    auto s2 = ads->OnRewardOpen().Scoped([&] { ++opened; });
    auto s3 = ads->OnAdsClicked().Scoped([&] { ++clicked; });
    ads->Init();
    loop.Run(8);
    EXPECT_EQ(loaded, 1);
    auto ad = provider.LastAd(AdFormat::Rewarded);
    // Every callback may be null; the events are raised all the same.
    ads->ShowReward(nullptr, nullptr, nullptr, nullptr, nullptr);
    ad->GrantReward({"hint", 1});
    loop.Frame(0.5);
    EXPECT_EQ(opened, 1);
    // Nothing clicks the ad here. The granted reward is what raises the click event.
    EXPECT_EQ(clicked, 1);
}

// A report raised on another thread reaches the game on the next drain of the dispatcher.
TEST_F(AdsFixture, ProviderReportsFromAnotherThreadArriveOnTheNextDrain) {
    Start(PlainConfig());
    auto ad = provider.LastAd(AdFormat::Rewarded);
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::thread::id> successThreads;
    ads->ShowReward(nullptr, nullptr, nullptr, nullptr,
                    [&] { successThreads.push_back(std::this_thread::get_id()); });
    // Clears the open report first, so that the single pending entry found below is the reward.
    loop.dispatcher.Drain();
    std::thread sdk([&] { ad->GrantReward({"hint", 1}); });
    // Joining first means the grant has finished before the main thread looks at the results.
    sdk.join();
    EXPECT_TRUE(successThreads.empty()) << "nothing runs on the provider's thread";
    EXPECT_EQ(loop.dispatcher.Pending(), 1u);
    loop.dispatcher.Drain();
    ASSERT_EQ(successThreads.size(), 1u);
    EXPECT_EQ(successThreads[0], mainThread);
}

TEST_F(AdsFixture, BannerShowsWhenWantedAndLoaded) {
    std::vector<bool> changes;
    Make(PlainConfig());
    auto sub = ads->OnBannerShowingChanged().Scoped([&](bool v) { changes.push_back(v); });
    // With no banner loaded there is no height to report, so it is zero.
    EXPECT_EQ(ads->GetBannerHeightInPixels(), 0);
    ads->Init();
    loop.Run(2);
    ASSERT_NE(provider.LastBanner(), nullptr);
    EXPECT_FALSE(provider.LastBanner()->Visible()) << "hidden at once while not wanted";
    // The load raises the event even though the banner was not showing before, so listeners must
    // expect a false that changes nothing.
    EXPECT_EQ(changes, (std::vector<bool>{false}));  // loaded, not wanted
    EXPECT_FALSE(ads->BannerShowing());
    ads->ShowBanner();
    ads->ShowBanner();  // already wanted: nothing
    EXPECT_TRUE(provider.LastBanner()->Visible());
    EXPECT_TRUE(ads->BannerShowing());
    EXPECT_EQ(ads->GetBannerHeightInPixels(), 150);
    ads->HideBanner();
    ads->HideBanner();
    // The repeated show and hide calls add no entries; beyond the one from the load there is a
    // single true and a single false.
    EXPECT_EQ(changes, (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(provider.LastBanner()->Visible());
}

TEST_F(AdsFixture, BannerWantedBeforeLoadShowsOnLoadAndClickIsReported) {
    std::vector<bool> changes;
    int clicked = 0;
    Make(PlainConfig());
    auto sub = ads->OnBannerShowingChanged().Scoped([&](bool v) { changes.push_back(v); });
    auto sub2 = ads->OnAdsClicked().Scoped([&] { ++clicked; });
    // Called before any banner exists. The wish is remembered and applied when the load completes.
    ads->ShowBanner();
    ads->Init();
    loop.Run(2);
    // The load reports false first and true right after, once the wanted banner is shown.
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
    EXPECT_TRUE(provider.LastBanner()->Visible());
    provider.LastBanner()->Click();
    // Returning from the content the click opened leaves the banner not showing, and listeners are
    // told so.
    provider.LastBanner()->CloseContent();
    loop.Frame(0.5);
    EXPECT_EQ(clicked, 1);
    EXPECT_EQ(changes.back(), false);
    EXPECT_FALSE(ads->BannerShowing());
}

TEST_F(AdsFixture, AppOpenAdExpiresAfterFourHoursAndReloadsAfterClose) {
    LogCapture log;
    Start(FullConfig());
    ASSERT_TRUE(ads->IsAppOpenAdReady());
    EXPECT_TRUE(log.Contains("Loading the app open ad."));
    auto ad = provider.LastAd(AdFormat::AppOpen);
    ads->ShowOpenAppAd(Record("open"), Record("close"), Record("failed"));
    ad->Pay({1200, "EUR", 2});
    ad->Close();
    // Time for the close to be reported and for a new ad to load through the queue. The age
    // checked below is that of the new ad.
    loop.Run(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"open", "close"}));
    EXPECT_TRUE(log.Contains("OpenAdsAdOnOnPaidEvent:| 1200 | EUR | 2"));
    ASSERT_TRUE(ads->IsAppOpenAdReady());
    // The new ad loaded within the last three seconds, so its age is now between 14390 and 14393
    // s, just under the 14400 s limit. The 20 s added next take it past.
    loop.clock.Add(4 * 3600 - 10);
    EXPECT_TRUE(ads->IsAppOpenAdReady());
    loop.clock.Add(20);
    EXPECT_FALSE(ads->IsAppOpenAdReady());
    calls.clear();
    ads->ShowOpenAppAd(Record("open"), Record("close"), Record("failed"));
    // An expired ad is treated like a missing one: the show fails at once, before the loop runs
    // again.
    EXPECT_EQ(calls, (std::vector<std::string>{"failed"}));
}

TEST_F(AdsFixture, AppOpenFailureLogsAndRetries) {
    LogCapture log;
    provider.FailNextLoads(AdFormat::AppOpen, 1, "timeout");
    Start(FullConfig());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "app open ad failed to load an ad with error : timeout"));
    // The first request goes out at 6 and its failure arrives at 6.5. The 4 s wait then ends at
    // 10.5, so the retry is sent at 11, well before this run ends at 18.
    loop.Run(10);
    EXPECT_TRUE(ads->IsAppOpenAdReady());
}

// Desktop takes the Android ids. With test ids switched on, the automatic interstitial shares the
// test id of the main one and the rewarded interstitial that of the rewarded ad.
TEST_F(AdsFixture, UnitIdsByPlatformAndTestIds) {
    struct Case {
        RuntimePlatform platform;
        bool test;
        std::vector<std::string> ids;  // banner, inter, inter auto, reward, reward inter, open
    };
    const std::vector<Case> cases = {
        {RuntimePlatform::Android,
         false,
         {"a-banner", "a-inter", "a-inter-auto", "a-reward", "a-reward-inter", "a-open"}},
        {RuntimePlatform::Desktop,
         false,
         {"a-banner", "a-inter", "a-inter-auto", "a-reward", "a-reward-inter", "a-open"}},
        {RuntimePlatform::IPhone,
         false,
         {"i-banner", "i-inter", "i-inter-auto", "i-reward", "i-reward-inter", "i-open"}},
        {RuntimePlatform::IPhone,
         true,
         {AdsManager::BANNER_ID_TEST, AdsManager::INTERSTITIAL_ID_TEST, AdsManager::INTERSTITIAL_ID_TEST,
          AdsManager::REWARD_ID_TEST, AdsManager::REWARD_ID_TEST, AdsManager::OPEN_APP_ID_TEST}},
    };
    for (const Case& c : cases) {
        AdsManagerConfig config = FullConfig();
        config.useTestAdIds = c.test;
        // The ids can be read without Init, so nothing is loaded here. Each turn replaces the
        // previous manager.
        Make(config, c.platform);
        EXPECT_EQ(
            (std::vector<std::string>{ads->BannerId(), ads->InterstitialId(), ads->InterstitialIdAutoShow(),
                                      ads->RewardId(), ads->RewardInterstitialId(), ads->OpenAppAdsId()}),
            c.ids);
    }
}

TEST_F(AdsFixture, ReportsAfterTheManagerIsGoneAreDropped) {
    Start(PlainConfig());
    auto ad = provider.LastAd(AdFormat::Interstitial);
    ads->ShowInterstitial(nullptr, nullptr, Record("close"));
    // The close is reported while the manager still exists, but the loop has not run, so its
    // callback is outstanding when the manager is destroyed. The later run must neither call it
    // nor touch the manager.
    ad->Close();
    ads.reset();
    loop.Run(3);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
