/*
 * Runs RemoteConfig over the HTTP service with a NullHttp whose requests stay pending until the
 * test replies, so the state before and after an answer can be checked separately. Init hands the
 * current saved values to the service as defaults and starts a fetch. A good reply is parsed and
 * kept on disk, and changed numbers are written back to the saved objects; a failed one leaves
 * them alone. Time comes from a ManualClock that no test here moves, so logged times are exact.
 */
#include "services/remote_config.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/log.h"
#include "data_manager/memory_data_storage.h"
#include "data_manager/temp_folder.h"
#include "engine/null_http.h"
#include "services/http_remote_config_service.h"
#include "services/service_fixture.h"

using namespace Packs;
using PackTests::ManualClock;
using PackTests::TempFolder;

namespace {

HttpResponse Reply(long status, std::string body) {
    HttpResponse r;
    r.status = status;
    r.body = std::move(body);
    return r;
}

// A failure below HTTP: there is no status to judge, just the connection flag and an error text.
HttpResponse NoNetwork() {
    HttpResponse r;
    r.connectionError = true;
    r.error = "No route";
    return r;
}

// storage comes before the saved objects that point to it, and http, clock and service before what
// refers to them, so that destruction in reverse order is sound.
struct RemoteFixture : ::testing::Test {
    TempFolder folder;
    ManualClock clock;
    NullHttp http;  // requests wait until the test answers
    MemoryDataStorage storage;
    SavedDataIntObject interval{&storage, "DeltaTimeShowInterstitial", 60};
    SavedDataIntObject autoInterval{&storage, "DeltaTimeShowFullAdsAuto", 90};
    SavedDataIntObject openAd{&storage, "AllowOpenAppAd", 0};
    SavedDataIntObject iosOnly{&storage, "IosOnly", 7};

    std::unique_ptr<HttpRemoteConfigService> service;
    std::unique_ptr<RemoteConfig> config;

    // Calling it again in a test acts as a restart: service and config are new, while the folder,
    // the storage and the saved values carry over.
    void Make(RuntimePlatform platform = RuntimePlatform::Desktop) {
        service = std::make_unique<HttpRemoteConfigService>(
            http, clock,
            HttpRemoteConfigService::Options{"https://pipework.test/config",
                                             folder.File("remote_config.json")});
        config = std::make_unique<RemoteConfig>(*service, platform);
        // Each entry holds the general key, the iOS key and the saved object to update. An entry
        // whose key for the current platform is empty is left out, so the last one counts on
        // iPhone only.
        config->listConfigData = {{"interval_interstitial", "ios_interval_interstitial", interval},
                                  {"interval_auto", "ios_interval_auto", autoInterval},
                                  {"allow_open_ad", "ios_allow_open_ad", openAd},
                                  {"", "ios_only", iosOnly}};
    }
};

TEST_F(RemoteFixture, DefaultsAreTheCurrentValuesOfTakingPartEntries) {
    Make();
    ASSERT_EQ(config->ListConfigDataCorrect().size(), 3u) << "the entry without a key here takes no part";
    config->Init();
    // ASSERT stops the test here if no request is waiting, before Pending()[0] is read.
    ASSERT_EQ(http.Pending().size(), 1u);
    EXPECT_EQ(http.Pending()[0].url, "https://pipework.test/config");
    // Keys come back sorted, not in the order of listConfigData.
    EXPECT_EQ(service->Keys(),
              (std::vector<std::string>{"allow_open_ad", "interval_auto", "interval_interstitial"}));
    // No reply has arrived yet, so 90 is the default taken from autoInterval.
    EXPECT_EQ(service->GetLongValue("interval_auto"), 90);
}

TEST_F(RemoteFixture, ChangedValuesAreWrittenBackEqualOnesAreNot) {
    Make();
    int intervalWrites = 0, autoWrites = 0;
    // These handlers count writes, which tells an equal value that was skipped from one that was
    // written again; the value alone could not show it.
    auto a = interval.OnDataChanged.Scoped([&](int) { ++intervalWrites; });
    auto b = autoInterval.OnDataChanged.Scoped([&](int) { ++autoWrites; });
    LogCapture log;
    config->Init();
    // 4294967301 is 4294967296 + 5, so its low 32 bits are 5. The text and the fraction at the end
    // match no entry and must not spoil the rest of the reply.
    http.Reply(Reply(200, R"({"interval_interstitial": 45, "interval_auto": 90, "allow_open_ad": 4294967301,
                              "ios_only": 1, "note": "text", "ratio": 0.5})"));
    EXPECT_EQ(interval.Value(), 45);
    EXPECT_EQ(openAd.Value(), 5) << "read as 64 bits, kept as the low 32";
    EXPECT_EQ(iosOnly.Value(), 7) << "no key on this platform";
    EXPECT_EQ(intervalWrites, 1);
    EXPECT_EQ(autoWrites, 0) << "an equal value is not written";
    EXPECT_TRUE(log.Contains("Fetching data..."));
    EXPECT_TRUE(log.Contains("Fetch completed successfully!"));
    EXPECT_TRUE(log.Contains("Remote data loaded and ready (last fetch time 2026-03-02T09:00:00)."));
    // The log names the saved object's storage key, not the remote key.
    EXPECT_TRUE(log.Contains("Update Changed: DeltaTimeShowInterstitial=>45"));
    EXPECT_TRUE(log.Contains("Update Changed: AllowOpenAppAd=>5"));
    EXPECT_FALSE(log.Contains("Update Changed: DeltaTimeShowFullAdsAuto"));
}

TEST_F(RemoteFixture, IosUsesItsOwnKeys) {
    Make(RuntimePlatform::IPhone);
    EXPECT_EQ(config->ListConfigDataCorrect().size(), 4u);
    config->Init();
    // The plain interval_interstitial is not the iOS key, so interval stays at 60, while the two
    // ios_ keys are applied.
    http.Reply(Reply(200, R"({"interval_interstitial": 45, "ios_only": 1, "ios_interval_auto": 30})"));
    EXPECT_EQ(interval.Value(), 60);
    EXPECT_EQ(iosOnly.Value(), 1);
    EXPECT_EQ(autoInterval.Value(), 30);
}

TEST_F(RemoteFixture, FailedFetchesKeepTheValues) {
    struct Case {
        const char* name;
        HttpResponse response;
        const char* logged;
    };
    // Any status or body that gives no usable document counts as a failure; the 500 reply fails
    // although its body is valid JSON. Status 429 is told apart: with the clock at 09:00:00, the
    // throttle ends one minute later.
    const std::vector<Case> cases = {
        {"no network", NoNetwork(), "Fetch failed for unknown reason"},
        {"server error", Reply(500, "{}"), "Fetch failed for unknown reason"},
        {"not an object", Reply(200, "[1, 2]"), "Fetch failed for unknown reason"},
        {"broken json", Reply(200, "{\"interval_interstitial\": 4"), "Fetch failed for unknown reason"},
        {"throttled", Reply(429, ""), "Fetch throttled until 2026-03-02T09:01:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the value back to the same start for each case, since the saved objects outlive
        // Make().
        interval.SetValue(60);
        Make();
        LogCapture log;
        config->Init();
        http.Reply(c.response);
        EXPECT_EQ(interval.Value(), 60);
        EXPECT_TRUE(log.Contains("Fetch encountered an error."));
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_FALSE(log.Contains("Update Changed"));
    }
}

TEST_F(RemoteFixture, PendingFetchIsReported) {
    // A source that answers before it has finished: the last fetch is still pending.
    struct PendingService : IRemoteConfigService {
        // Every callback runs at once, so Init has gone through the whole chain by the time it
        // returns.
        void SetDefaults(const Defaults&, std::function<void()> done) override { done(); }
        void FetchAsync(std::function<void(FetchOutcome)> done) override { done(FetchOutcome::Canceled); }
        void ActivateAsync(std::function<void(bool)> done) override { done(false); }
        std::vector<std::string> Keys() const override { return {}; }
        std::int64_t GetLongValue(const std::string&) const override { return 0; }
        // A default RemoteConfigInfo reads as a fetch still pending, which yields the second log
        // line checked below.
        RemoteConfigInfo Info() const override { return {}; }
    } pending;
    RemoteConfig c(pending, RuntimePlatform::Desktop);
    LogCapture log;
    c.Init();
    EXPECT_TRUE(log.Contains("Fetch canceled."));
    EXPECT_TRUE(log.Contains("Latest Fetch call still pending."));
}

TEST_F(RemoteFixture, LastGoodCopySurvivesARestartAndAFailedFetch) {
    Make();
    config->Init();
    http.Reply(Reply(200, R"({"interval_interstitial": 45})"));
    // Next start: the service reads its copy; a failed fetch leaves it active.
    Make();
    // Read before Init has set any defaults, so 45 can come only from the copy on disk.
    EXPECT_EQ(service->GetLongValue("interval_interstitial"), 45);
    config->Init();
    http.Reply(NoNetwork());
    EXPECT_EQ(service->GetLongValue("interval_interstitial"), 45);
    // A broken copy on disk is ignored.
    std::ofstream(folder.File("remote_config.json")) << "not json";
    Make();
    // With no usable copy and no defaults set yet, an unknown key reads as 0.
    EXPECT_EQ(service->GetLongValue("interval_interstitial"), 0);
}

TEST(HttpRemoteConfigService, RefusesOversizedDocuments) {
    // The padding alone is as long as the limit, so the whole text goes over it. The JSON is well
    // formed, which leaves size as the reason for refusal.
    std::string big =
        "{\"a\": 1, \"pad\": \"" + std::string(HttpRemoteConfigService::kMaxDocumentBytes, 'x') + "\"}";
    EXPECT_FALSE(HttpRemoteConfigService::ParseDocument(big).has_value());
    auto ok = HttpRemoteConfigService::ParseDocument(R"({"a": -3, "b": true, "c": "4"})");
    ASSERT_TRUE(ok.has_value());
    // Only the whole number is kept; the boolean and the quoted "4" are dropped without failing
    // the document.
    EXPECT_EQ(*ok, (std::map<std::string, std::int64_t>{{"a", -3}}));
}

}  // namespace
