/*
 * Checks the path of an analytics event from AnalyticController through an IAnalyticsSink to the
 * local file and the intake post. The controller tests use a recording sink and compare the log
 * with what the sink received, since logging and sending follow different rules. The file sink
 * tests run a real FileAnalyticsSink against a temporary folder, a manual clock and a fake HTTP
 * client whose replies the test gives itself. The last test covers the start-up check, whose
 * answer arrives on another thread and has to pass through the MainThreadDispatcher.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "core/log.h"
#include "data_manager/temp_folder.h"
#include "engine/memory_prefs.h"
#include "engine/null_http.h"
#include "services/analytic_controller.h"
#include "services/analytics_initialization.h"
#include "services/file_analytics_sink.h"
#include "services/service_fixture.h"

using namespace Packs;
using PackTests::ManualClock;
using PackTests::TempFolder;

namespace {

// Stores each call in order. LogEvent appends to both events and parameters, so index i in one
// belongs to index i in the other.
struct RecordingSink : IAnalyticsSink {
    std::vector<std::string> events;
    std::vector<std::vector<AnalyticsParameter>> parameters;
    std::vector<std::pair<std::string, std::string>> properties;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& p) override {
        events.push_back(name);
        parameters.push_back(p);
    }
    void SetUserProperty(const std::string& key, const std::string& value) override {
        properties.emplace_back(key, value);
    }
    std::string AppOpenEventName() const override { return "app_open"; }
};

std::vector<std::string> ReadLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(AnalyticController, DevelopmentBuildsLogButNeverSend) {
    ManualClock clock;
    RecordingSink sink;
    AnalyticController analytics(&sink, BuildKind::Development, clock, "1.2.0");
    LogCapture log;
    analytics.Setup();
    analytics.LogEvent("x");
    analytics.SetUserProperty("theme", "dark");
    EXPECT_TRUE(log.Contains("[Analytics] EventName:x"));
    EXPECT_TRUE(
        log.Contains("[Analytics] EventName:app_open => (local_time, 03/02/2026 09:00:00)\n, "
                     "(app_version_name, 1.2.0)\n"));
    EXPECT_TRUE(sink.events.empty());
    EXPECT_TRUE(sink.properties.empty());
    // Setup still completes in a development build; it is the build kind, not this flag, that
    // keeps events from the sink.
    EXPECT_TRUE(analytics.Initialized);
    EXPECT_FALSE(analytics.EnableLog());
}

TEST(AnalyticController, ReleaseBuildsSendAfterSetupOnly) {
    ManualClock clock;
    RecordingSink sink;
    AnalyticController analytics(&sink, BuildKind::Release, clock, "1.2.0");
    LogCapture log;
    // An event before Setup is logged but not queued: it is still absent from the sink's list
    // after Setup has run.
    analytics.LogEvent("early");
    EXPECT_TRUE(log.Contains("[Analytics] EventName:early"));
    EXPECT_TRUE(sink.events.empty()) << "nothing before Setup";
    analytics.Setup();
    EXPECT_TRUE(log.Contains("AnalyticController Initializing!"));
    EXPECT_TRUE(log.Contains("AnalyticController Initialized!"));
    analytics.LogEvent("level", {{"pack", std::string("classic_1")}});
    analytics.LogEvent("moves", "count", std::int64_t{12});
    analytics.SetUserProperty("theme", "dark");
    EXPECT_EQ(sink.events, (std::vector<std::string>{"app_open", "level", "moves"}));
    // Index 0 is the app_open event that Setup sends by itself, with local time and version; index
    // 2 below is moves.
    ASSERT_EQ(sink.parameters[0].size(), 2u);
    EXPECT_EQ(std::get<std::string>(sink.parameters[0][0].value), "03/02/2026 09:00:00");
    EXPECT_EQ(std::get<std::int64_t>(sink.parameters[2][0].value), 12) << "integers stay integers";
    EXPECT_EQ(sink.properties, (std::vector<std::pair<std::string, std::string>>{{"theme", "dark"}}));
    EXPECT_TRUE(log.Contains("[Analytics] EventName:[SetProperty] => ([Property]theme, dark)\n"));
}

TEST(AnalyticController, NamedEvents) {
    ManualClock clock;
    RecordingSink sink;
    AnalyticController a(&sink, BuildKind::Release, clock, "1");
    // Setting the flag directly skips Setup, so no app_open comes first and the list starts with
    // share.
    a.Initialized = true;
    a.LogShare();
    a.LogOpenRateLink();
    a.LogCompleteLevel(17);
    a.LogOpenMoreGame();
    a.LogSessionStart(3, 2);
    a.LogEventWinCount(50);
    EXPECT_EQ(sink.events, (std::vector<std::string>{"share", "open_rate_link", "complete_level_17",
                                                     "open_more_game", "session_start_3_D2", "winCount_50"}));
}

// Sinks made here hold a pointer to http and a callback that reads sending, so the fixture must
// outlive them. Tests keep them as locals, and can flip sending after a sink exists.
struct SinkFixture : ::testing::Test {
    TempFolder folder;
    ManualClock clock;
    NullHttp http;
    bool sending = true;

    FileAnalyticsSink Make(std::size_t maxBytes = 1 << 20, std::size_t batch = 3,
                           std::string url = "https://pipework.test/intake") {
        FileAnalyticsSink::Options o;
        o.filePath = folder.File("analytics.jsonl");
        o.maxFileBytes = maxBytes;
        o.intakeUrl = std::move(url);
        o.batchSize = batch;
        return FileAnalyticsSink(o, "dev123", clock, &http, [this] { return sending; });
    }
};

TEST_F(SinkFixture, EachEventIsOneJsonLineWithNothingButTimeDeviceAndEvent) {
    auto sink = Make();
    sink.LogEvent("level", {{"pack", std::string("classic_1")}, {"index", std::int64_t{4}}});
    sink.SetUserProperty("theme", "dark");
    // The file is read while the sink is still alive, so a line has to be on disk by the time
    // LogEvent returns.
    const auto lines = ReadLines(folder.File("analytics.jsonl"));
    ASSERT_EQ(lines.size(), 2u);
    auto e = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(e,
              nlohmann::json::parse(R"({"time": "2026-03-02T09:00:00", "device": "dev123", "event": "level",
                                           "params": {"pack": "classic_1", "index": 4}})"));
    auto p = nlohmann::json::parse(lines[1]);
    EXPECT_EQ(p["property"], "theme");
    EXPECT_EQ(p["value"], "dark");
}

TEST_F(SinkFixture, FileIsRotatedAtTheSizeLimit) {
    // The batch of 1000 keeps posts out of this test. A line with time, device and event takes at
    // least 67 bytes with its line break, so twelve need over 800, more than two files of 400 can
    // hold, and rotation has to happen more than once.
    auto sink = Make(400, 1000);
    for (int i = 0; i < 12; ++i) sink.LogEvent("event_" + std::to_string(i), {});
    const auto current = ReadLines(folder.File("analytics.jsonl"));
    const auto older = ReadLines(folder.File("analytics.jsonl.1"));
    EXPECT_FALSE(older.empty());
    EXPECT_LE(std::filesystem::file_size(folder.File("analytics.jsonl")), 400u);
    EXPECT_LE(std::filesystem::file_size(folder.File("analytics.jsonl.1")), 400u);
    ASSERT_FALSE(current.empty());
    EXPECT_EQ(nlohmann::json::parse(current.back())["event"], "event_11");
    // One older file is kept: a later rotation replaces analytics.jsonl.1 instead of adding a
    // third file.
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"analytics.jsonl", "analytics.jsonl.1"}));
}

TEST_F(SinkFixture, BatchesArePostedAndAFailedPostIsRetriedWithTheNextBatch) {
    auto sink = Make();
    sink.LogEvent("a", {});
    sink.LogEvent("b", {});
    EXPECT_TRUE(http.Pending().empty()) << "waits for a full batch";
    sink.LogEvent("c", {});
    ASSERT_EQ(http.Pending().size(), 1u);
    const auto& post = http.Pending()[0];
    EXPECT_EQ(post.method, "POST");
    EXPECT_EQ(post.url, "https://pipework.test/intake");
    // The score service's intake: one JSON array of the event objects, each with the device id.
    const nlohmann::json body = nlohmann::json::parse(post.body, nullptr, false);
    // Parsing with exceptions turned off gives a discarded value for bad JSON, which fails here
    // with the body printed.
    ASSERT_TRUE(body.is_array()) << post.body;
    ASSERT_EQ(body.size(), 3u);
    EXPECT_EQ(body[0]["event"], "a");
    EXPECT_EQ(body[2]["event"], "c");
    for (const auto& event : body) EXPECT_EQ(event["device"], "dev123");
    sink.LogEvent("d", {});  // while the post runs
    HttpResponse failed;
    failed.status = 503;
    http.Reply(failed);
    // Three lines from the failed post plus d, which was logged while it ran.
    EXPECT_EQ(sink.PendingLines(), 4u) << "kept for the next post";
    sink.Flush();
    ASSERT_EQ(http.Pending().size(), 1u);
    HttpResponse ok;
    ok.status = 200;
    http.Reply(ok);
    // One successful reply clears all four lines, so the retry carried the old batch and d
    // together.
    EXPECT_EQ(sink.PendingLines(), 0u);
}

TEST_F(SinkFixture, SwitchOffStopsSendingButKeepsTheLocalFile) {
    auto sink = Make(1 << 20, 1);
    sending = false;
    sink.LogEvent("a", {});
    sink.LogEvent("b", {});
    sink.Flush();
    EXPECT_TRUE(http.Pending().empty());
    // Events logged while sending is off are not held back for later, so switching it on again
    // posts c without a and b.
    EXPECT_EQ(sink.PendingLines(), 0u);
    EXPECT_EQ(ReadLines(folder.File("analytics.jsonl")).size(), 2u);
    sending = true;
    sink.LogEvent("c", {});
    EXPECT_EQ(http.Pending().size(), 1u);
}

TEST_F(SinkFixture, OnlyWebIntakeAddressesArePostedTo) {
    LogCapture log;
    auto sink = Make(1 << 20, 1, "file:///etc/passwd");
    sink.LogEvent("a", {});
    EXPECT_TRUE(http.Pending().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Analytics intake address refused"));
}

TEST(FileAnalyticsSink, DeviceIdIsMadeOnceAndKept) {
    MemoryPrefs prefs;
    // The id is 32 lowercase hex digits, stored in the prefs: the same prefs give it back, fresh
    // prefs get another.
    const std::string id = FileAnalyticsSink::DeviceId(prefs);
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(FileAnalyticsSink::DeviceId(prefs), id);
    MemoryPrefs other;
    EXPECT_NE(FileAnalyticsSink::DeviceId(other), id);
}

}  // namespace

namespace {

// Runs the callback on a second thread and joins it, so the answer has arrived when
// CheckAndFixDependencies returns, yet not on the calling thread. This makes the thread change
// testable without waiting.
struct ScriptedCheck : IAnalyticsDependencyCheck {
    AnalyticsDependencyStatus status;
    void CheckAndFixDependencies(std::function<void(AnalyticsDependencyStatus)> done) override {
        std::thread([done, s = status] { done(s); }).join();  // answers from its own thread
    }
};

TEST(AnalyticsInitialization, RaisesOnTheMainThreadOnlyWhenAvailable) {
    for (bool available : {true, false}) {
        MainThreadDispatcher dispatcher;
        ScriptedCheck check;
        check.status = {available, available ? "Available" : "Missing"};
        AnalyticsInitialization init(check, dispatcher);
        int raised = 0;
        auto sub = init.onInitialized.Scoped([&] { ++raised; });
        LogCapture log;
        init.Start();
        // The answer is already there, but the event waits in the dispatcher until Drain runs it
        // on this thread.
        EXPECT_EQ(raised, 0);
        dispatcher.Drain();
        EXPECT_EQ(raised, available ? 1 : 0);
        EXPECT_EQ(log.Contains(LogLevel::Error, "Could not resolve all analytics dependencies: Missing"),
                  !available);
    }
}

}  // namespace
