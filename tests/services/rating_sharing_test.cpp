/*
 * Drives the link, rating, sharing and click-analytics classes against a NullDevice, which records
 * opened URLs and the clipboard text, so each test reads the outcome back from the device. Links
 * go from a component through LinkOpener to the device, and the component raises its event when
 * the opening worked. Rating goes first to the registered InAppRating, if there is one, and
 * otherwise to the store page. Callbacks in the stubs run inside the call, so results can be
 * checked on the next line.
 */
#include <gtest/gtest.h>

#include "core/log.h"
#include "engine/memory_prefs.h"
#include "engine/null_device.h"
#include "services/clipboard_share_service.h"
#include "services/in_app_rating.h"
#include "services/link_analytics.h"
#include "services/link_policy.h"
#include "services/open_link_helper.h"
#include "services/rate_config.h"
#include "services/service_fixture.h"
#include "services/share_config.h"

using namespace Packs;
using PackTests::ManualClock;
using PackTests::ServiceLoop;

namespace {

// The base address has no query, so the id is joined with "?id=", which gives kStorePage below.
const StoreLink kStore{"https://store.pipework.test/apps/details", "org.pipework.game"};
constexpr const char* kStorePage = "https://store.pipework.test/apps/details?id=org.pipework.game";

// Plays both steps of a review with preset result codes, where 0 means success. Each callback runs
// before the method returns, and launches shows whether the second step was reached.
struct ScriptedReview : IReviewService {
    int requestError = 0, launchError = 0, launches = 0;
    void RequestReviewFlow(std::function<void(int)> done) override { done(requestError); }
    void LaunchReviewFlow(std::function<void(int)> done) override {
        ++launches;
        done(launchError);
    }
};

// The members are declared in order of need: opener takes device, rate takes opener and prefs, and
// sub listens to rate. They are destroyed in reverse, so sub, whose handler captures this, goes
// before everything it touches.
struct RatingFixture : ::testing::Test {
    NullDevice device;
    LinkOpener opener{device};
    MemoryPrefs prefs;
    RateConfig rate{opener, prefs, RuntimePlatform::Android, kStore};
    int rateLinkOpened = 0;
    Subscription sub = rate.onOpenRateLink.Scoped([this] { ++rateLinkOpened; });
};

TEST(LinkPolicy, OnlyWebAndMailLinks) {
    struct Case {
        const char* link;
        bool allowed;
    };
    // Passing takes http, https or mailto with something after it. The scheme matches in either
    // case, a web link needs a host, and a user part, a space or a line break refuses the whole
    // link.
    for (Case c :
         {Case{"https://pipework.test/more", true}, Case{"http://pipework.test", true},
          Case{"HTTPS://pipework.test/a?b=c", true}, Case{"mailto:team@pipework.test", true},
          Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
          Case{"market://details?id=x", false}, Case{"https://", false}, Case{"https:///path", false},
          Case{"https://user@evil.test", false}, Case{"https://pipework.test/a b", false},
          Case{"https://pipework.test/\n", false}, Case{"mailto:", false}, Case{"", false},
          Case{"pipework.test", false}, Case{"/usr/bin/game", false}}) {
        EXPECT_EQ(LinkPolicy::IsAllowedLink(c.link), c.allowed) << c.link;
    }
}

TEST(OpenLinkHelper, OpensAllowedLinksAndRefusesOthers) {
    NullDevice device;
    LinkOpener opener(device);
    OpenLinkHelper helper(opener, "https://pipework.test/more");
    int opened = 0;
    auto sub = helper.onOpenLink.Scoped([&] { ++opened; });
    helper.OpenLink();
    // Set up before the second OpenLink, whose warning it has to catch.
    LogCapture log;
    helper.link = "file:///home/player/.ssh/id_rsa";
    helper.OpenLink();
    // Both calls ran, yet the device saw one URL and the event fired once: a refused link neither
    // reaches the device nor counts as opened.
    EXPECT_EQ(device.OpenedUrls(), (std::vector<std::string>{"https://pipework.test/more"}));
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "file:///home/player/.ssh/id_rsa"));
}

TEST(OpenLinkHelper, ALinkTheSystemCannotOpenIsNotReportedAsOpened) {
    // The link itself is allowed, so the false returned here is the sole reason the event stays
    // silent.
    struct FailingDevice : NullDevice {
        bool OpenUrl(const std::string&) override { return false; }
    } device;
    LinkOpener opener(device);
    OpenLinkHelper helper(opener, "https://pipework.test/more");
    int opened = 0;
    auto sub = helper.onOpenLink.Scoped([&] { ++opened; });
    helper.OpenLink();
    EXPECT_EQ(opened, 0);
}

TEST_F(RatingFixture, WithoutInAppRatingTheStorePageOpens) {
    // No InAppRating is enabled on rate, so the call goes straight to the store page and raises
    // onOpenRateLink.
    rate.RateAndReview();
    EXPECT_EQ(device.OpenedUrls(), (std::vector<std::string>{kStorePage}));
    EXPECT_EQ(rateLinkOpened, 1);
    rate.OpenDirectInStoreApp();
    EXPECT_EQ(rateLinkOpened, 1) << "the direct opening raises nothing";
    EXPECT_EQ(device.OpenedUrls().size(), 2u);
}

TEST_F(RatingFixture, ReviewOutcomes) {
    struct Case {
        const char* name;
        int requestError, launchError;
        bool fallback;
        int successes;
        std::size_t opened;
    };
    // For example, "request fails, fallback" has request code 3: the launch is never tried, no
    // success is raised, and the store page opens once. The same code without the fallback opens
    // nothing.
    for (Case c :
         {Case{"success", 0, 0, false, 1, 0}, Case{"request fails silently", 3, 0, false, 0, 0},
          Case{"launch fails silently", 0, 4, false, 0, 0}, Case{"request fails, fallback", 3, 0, true, 0, 1},
          Case{"launch fails, fallback", 0, 4, true, 0, 1}}) {
        SCOPED_TRACE(c.name);
        // Device, opener and config are new for each case, so the counts of opened pages start
        // from zero; prefs is shared from the fixture.
        NullDevice d;
        LinkOpener o(d);
        RateConfig r(o, prefs, RuntimePlatform::Android, kStore);
        r.reviewFallbackToStorePage = c.fallback;
        ScriptedReview review;
        review.requestError = c.requestError;
        review.launchError = c.launchError;
        InAppRating rating(r, review);
        int successes = 0;
        auto s = rating.rateInAppSuccessEvent.Scoped([&] { ++successes; });
        // Registers rating with r. Without this call r.RateAndReview() would open the store page
        // and never ask the review service.
        rating.OnEnable();
        r.RateAndReview();
        EXPECT_EQ(successes, c.successes);
        EXPECT_EQ(d.OpenedUrls().size(), c.opened);
        // The launch depends on the request alone: one launch after request code 0, none after any
        // other, whatever the fallback setting.
        EXPECT_EQ(review.launches, c.requestError == 0 ? 1 : 0);
    }
}

TEST_F(RatingFixture, DisabledRatingUnregisters) {
    NoStoreReviewService review;
    {
        // The inner scope ends while rating is enabled for the second time, so its destructor has
        // to clear Instance; otherwise rate would keep a pointer to a dead object.
        InAppRating rating(rate, review);
        rating.OnEnable();
        EXPECT_EQ(rate.Instance, &rating);
        rating.OnDisable();
        EXPECT_EQ(rate.Instance, nullptr);
        rating.OnEnable();
    }
    EXPECT_EQ(rate.Instance, nullptr) << "gone with the component";
}

TEST_F(RatingFixture, DesktopWithoutStoreFallsBackWhenSet) {
    NoStoreReviewService review;
    InAppRating rating(rate, review);
    rating.OnEnable();
    // rating is registered but its service has no store review to offer. With the fallback off the
    // call ends there, and no page opens.
    rate.RateAndReview();
    EXPECT_TRUE(device.OpenedUrls().empty());
    // The flag is read at the time of the call, so setting it after OnEnable still takes effect.
    rate.reviewFallbackToStorePage = true;
    rating.RateAndReview();
    EXPECT_EQ(device.OpenedUrls(), (std::vector<std::string>{kStorePage}));
}

TEST_F(RatingFixture, LinksByPlatformAndTheAskedFlag) {
    RateConfig ios(opener, prefs, RuntimePlatform::IPhone, kStore);
    // On iPhone the link is iosLink as it stands, while the Android config builds its link from
    // kStore.
    ios.iosLink = "https://apps.pipework.test/rate";
    EXPECT_EQ(ios.GetLink(), "https://apps.pipework.test/rate");
    EXPECT_EQ(rate.GetLink(), kStorePage);
    // This base already has a query, so the id is joined with "&" instead of "?". The id is
    // percent-encoded, space to %20 and "&" to %26, so it stays one parameter.
    EXPECT_EQ((StoreLink{"https://s.test/d?hl=en", "a b&c"}).Link(), "https://s.test/d?hl=en&id=a%20b%26c");
    EXPECT_FALSE(rate.IosShowedRateAsk());
    // The flag is kept in prefs as 1 or 0, so the test checks both the getter and the stored
    // number.
    rate.SetIosShowedRateAsk(true);
    EXPECT_EQ(prefs.GetInt("Showed_Rate_Ask"), 1);
    EXPECT_TRUE(rate.IosShowedRateAsk());
    rate.SetIosShowedRateAsk(false);
    EXPECT_EQ(prefs.GetInt("Showed_Rate_Ask"), 0);
}

TEST(ShareConfig, SharesTheLinkWithTheReferrer) {
    NullDevice device;
    ClipboardShareService clipboard(device);
    ShareConfig share(clipboard, RuntimePlatform::Desktop, kStore);
    share.subject = "Pipework";
    int shared = 0;
    auto sub = share.onShared.Scoped([&] { ++shared; });
    LogCapture log;
    share.Share();
    // The referrer is appended with "&" because the store link already carries "?id=".
    EXPECT_EQ(device.GetClipboardText(), std::string(kStorePage) + "&referrer=utm_source=in_app_share");
    EXPECT_EQ(shared, 1);
    EXPECT_TRUE(log.Contains("Share result: Shared, selected app: clipboard"));
}

TEST(ShareConfig, AShareNotCompletedOnlyLogs) {
    // Answers NotShared within the call and keeps a copy of the request, so the test can check
    // what was handed over even though nothing was shared.
    struct Declined : IShareService {
        ShareRequest last;
        void Share(const ShareRequest& r,
                   std::function<void(ShareResult, const std::string&)> done) override {
            last = r;
            done(ShareResult::NotShared, "");
        }
    } declined;
    ShareConfig share(declined, RuntimePlatform::IPhone, kStore);
    share.subject = "Pipework";
    share.iosLink = "https://apps.pipework.test/app";
    int shared = 0;
    auto sub = share.onShared.Scoped([&] { ++shared; });
    LogCapture log;
    share.ShareWithImage("/tmp/pictures/board.png");
    // onShared stands for completed shares only; another result is logged and raises nothing.
    EXPECT_EQ(shared, 0);
    EXPECT_TRUE(log.Contains("Share result: NotShared, selected app: "));
    EXPECT_EQ(declined.last.subject, "Pipework");
    EXPECT_EQ(declined.last.text, "https://apps.pipework.test/app&referrer=utm_source=in_app_share");
    EXPECT_EQ(declined.last.imagePath, "/tmp/pictures/board.png");
}

TEST(LinkAnalytics, ButtonsReportTheirEvents) {
    // Keeps event names in order of arrival and drops their parameters, so the final comparison
    // covers both which events came and their order.
    struct Sink : IAnalyticsSink {
        std::vector<std::string> events;
        void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>&) override {
            events.push_back(name);
        }
        void SetUserProperty(const std::string&, const std::string&) override {}
        std::string AppOpenEventName() const override { return "app_open"; }
    } sink;
    ManualClock clock;
    AnalyticController analytics(&sink, BuildKind::Release, clock, "1");
    // Set by hand, since no start-up sequence runs in this test.
    analytics.Initialized = true;
    NullDevice device;
    LinkOpener opener(device);
    MemoryPrefs prefs;
    RateConfig rate(opener, prefs, RuntimePlatform::Desktop, kStore);
    ClipboardShareService clipboard(device);
    ShareConfig share(clipboard, RuntimePlatform::Desktop, kStore);
    OpenLinkHelper more(opener, "https://pipework.test/more");
    // Takes the addresses of the three components, so it is declared after them and is destroyed
    // before them.
    LinkAnalytics hooks(analytics, &rate, &share, &more);
    rate.OpenRateLink();
    share.Share();
    more.OpenLink();
    more.link = "ftp://pipework.test";
    more.OpenLink();  // refused: no event
    EXPECT_EQ(sink.events, (std::vector<std::string>{"open_rate_link", "share", "open_more_game"}));
}

}  // namespace
