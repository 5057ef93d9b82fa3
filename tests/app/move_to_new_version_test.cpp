// The new-app check against a real configuration server on the loopback interface: the test starts
// a cpp-httplib server and the component asks it through the game's curl client.

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "app/move_new_version.h"
#include "app/move_new_version_data.h"
#include "app/move_to_new_version.h"
#include "app/popup_ask_to_new_version.h"
#include "app_fixture.h"
#include "core/log.h"
#include "core/main_thread_dispatcher.h"
#include "data_manager/memory_data_storage.h"
#include "data_manager/saved_data_int_object.h"
#include "engine/button.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/null_http.h"
#include "engine/null_platform.h"
#include "platform/curl/curl_http.h"
#include "wait_until.h"

namespace Packs {
namespace {

using AppTest::kFrame;

// ---- records and dates ---------------------------------------------------------------------------

TEST(MoveNewVersionTest, JsonKeepsTheFieldOrderAndReadsMissingKeysAsDefaults) {
    MoveNewVersion v;
    v.is_force_update = true;
    v.message = "We moved";
    v.image_url = "https://img.example/a.png";
    v.android_url = "market://details?id=new";
    v.ios_url = "https://apps.example/new";
    v.is_cancelable = false;
    // The whole string is compared, so the order of the keys counts as well as their values. A
    // field moved in ToJson fails here even if Parse still reads it back.
    EXPECT_EQ(
        v.ToJson(),
        R"({"is_force_update":true,"message":"We moved","image_url":"https://img.example/a.png",)"
        R"("android_url":"market://details?id=new","ios_url":"https://apps.example/new","is_cancelable":false})");
    EXPECT_EQ(MoveNewVersion::Parse(v.ToJson()), v);
    EXPECT_TRUE(v.isForceUpdate());
    EXPECT_FALSE(v.isCancelAble());
    EXPECT_EQ(v.Message(), "We moved");
    EXPECT_EQ(v.ImageUrl(), "https://img.example/a.png");

    // The unknown key "extra" is skipped, and absent keys leave their fields at the defaults:
    // false for the force flag, empty text for the Android link.
    const auto partial = MoveNewVersion::Parse(R"({"ios_url": "https://x.example", "extra": 1})");
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->ios_url, "https://x.example");
    EXPECT_FALSE(partial->is_force_update);
    EXPECT_EQ(partial->android_url, "");
    // A value of the wrong type fails the whole parse instead of falling back to a default, as do
    // an array, a cut-off object and plain text.
    for (const char* bad : {R"({"is_force_update": "yes"})", R"({"ios_url": 5})", "[]", "{", "url"})
        EXPECT_FALSE(MoveNewVersion::Parse(bad)) << bad;

    MoveNewVersionData reply;
    reply.data = v;
    reply.message = "ok";
    reply.status = "200";
    // rfind from position 0 can match only at the start, so this is a prefix test: data has to be
    // the first key.
    EXPECT_EQ(reply.ToJson().rfind(R"({"data":{"is_force_update":true,)", 0), 0u);
    EXPECT_NE(reply.ToJson().find(R"(},"message":"ok","status":"200"})"), std::string::npos);
    const auto back = MoveNewVersionData::Parse(reply.ToJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->data, v);
    // A null data still parses, as a reply that names no app, while a string there or a number as
    // status rejects the whole reply.
    EXPECT_FALSE(MoveNewVersionData::Parse(R"({"data": null})")->data);
    EXPECT_FALSE(MoveNewVersionData::Parse(R"({"data": "x"})"));
    EXPECT_FALSE(MoveNewVersionData::Parse(R"({"status": 200})"));
}

TEST(MoveToNewVersionDateTest, WrittenMonthFirstAndReadBackAsThatDaysMidnight) {
    EXPECT_EQ(MoveToNewVersion::FormatDate(DateTime::From(2026, 3, 7, 18, 45, 2)), "03/07/2026");
    EXPECT_EQ(MoveToNewVersion::FormatDate(DateTime::From(2026, 12, 24)), "12/24/2026");
    struct Case {
        const char* text;
        std::optional<DateTime> expected;
    };
    // Month and day may have one or two digits, and a time after a space is ignored. 29 February
    // passes for 2024 and fails for 2026, so the day is checked against the year. 24/12/2026 fails
    // because the first number is the month. A two-digit year, dashes and text stuck to the year
    // are rejected.
    const Case cases[] = {
        {"03/07/2026", DateTime::From(2026, 3, 7)},
        {"3/7/2026", DateTime::From(2026, 3, 7)},
        {"12/24/2026 10:15:00 PM", DateTime::From(2026, 12, 24)},
        {"02/29/2024", DateTime::From(2024, 2, 29)},
        {"02/29/2026", std::nullopt},
        {"13/01/2026", std::nullopt},
        {"24/12/2026", std::nullopt},
        {"12/24/26", std::nullopt},
        {"12-24-2026", std::nullopt},
        {"12/24/2026x", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(MoveToNewVersion::ParseDate(c.text), c.expected) << c.text;
}

// ---- the loopback configuration server -----------------------------------------------------------

class ConfigServer {
  public:
    struct Hit {
        std::string path, name, os;
    };

    // Binds to a free port on this thread first, so that Port is valid before the server thread
    // starts, then waits for the server to listen. The handler runs on the server's side, so the
    // hits and the answer it shares with the test are reached under the mutex.
    ConfigServer() {
        server_.Get("/app/config", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard<std::mutex> lock(mutex_);
            hits_.push_back({req.path, req.get_param_value("name"), req.get_param_value("os")});
            res.status = status_;
            res.set_content(body_, "application/json");
        });
        // One request a connection: stopping the server never waits out the keep-alive time.
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        PipeworkTest::WaitUntil([this] { return server_.is_running(); });
    }
    ~ConfigServer() { Stop(); }
    // May run twice: a test can stop the server early, and the destructor then finds the thread no
    // longer joinable. The join has to come before the members are destroyed, since the thread and
    // the handler use them.
    void Stop() {
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }
    // Status and body change under one lock, so a request cannot get the status of one answer with
    // the body of another.
    void Answer(int status, std::string body) {
        std::lock_guard<std::mutex> lock(mutex_);
        status_ = status;
        body_ = std::move(body);
    }
    std::vector<Hit> Hits() {
        std::lock_guard<std::mutex> lock(mutex_);
        return hits_;
    }
    // Needs no lock, as the port is written before the thread starts. It keeps its value after
    // Stop, so a stopped server still has a URL to ask.
    int Port() const { return port_; }
    bool Running() const { return server_.is_running(); }

  private:
    httplib::Server server_;
    std::thread thread_;
    std::mutex mutex_;
    std::vector<Hit> hits_;
    int status_ = 200;
    std::string body_ = "{}";
    int port_ = -1;
};

// Counts the requests made and answered, passing them to the real client.
class CountingHttp : public IHttp {
  public:
    explicit CountingHttp(IHttp& inner) : inner_(inner) {}
    // The URL is recorded before the request goes out, so answered lags behind the size of urls
    // until the callbacks have run. The callback captures this object, which therefore has to live
    // until the last answer.
    void Get(const std::string& url, double timeoutSeconds, HttpCallback done) override {
        urls.push_back(url);
        inner_.Get(url, timeoutSeconds, [this, done = std::move(done)](const HttpResponse& r) {
            ++answered;
            if (done) done(r);
        });
    }
    void PostForm(const std::string& url, const FormFields& fields, double timeoutSeconds,
                  HttpCallback done) override {
        // Forwarded without being counted, so Settle does not wait for a form post.
        inner_.PostForm(url, fields, timeoutSeconds, std::move(done));
    }
    std::vector<std::string> urls;
    int answered = 0;

  private:
    IHttp& inner_;
};

MoveNewVersion NewApp(std::string android, std::string ios, bool force = true, bool cancelable = true) {
    MoveNewVersion v;
    v.is_force_update = force;
    v.message = "The game moved";
    v.android_url = std::move(android);
    v.ios_url = std::move(ios);
    v.is_cancelable = cancelable;
    return v;
}

std::string Reply(const MoveNewVersion& v) {
    MoveNewVersionData reply;
    reply.data = v;
    reply.message = "";
    reply.status = "success";
    return reply.ToJson();
}

// The member order matters. Each member is built after those it refers to: curl after the
// dispatcher, http after curl, engine after platform and dispatcher, winCount after storage.
// Destruction runs the other way, so the engine with its scene goes before the HTTP clients its
// components use.
struct VersionFixture {
    LogCapture log;
    ConfigServer server;
    MainThreadDispatcher dispatcher;
    CurlHttp curl{dispatcher};
    CountingHttp http{curl};
    NullPlatform platform;
    Engine engine{platform.Services(), dispatcher};
    MemoryDataStorage storage;
    SavedDataIntObject winCount{&storage, "WinCount", 0};
    // Today, as the component sees it. The "12/24/2026" expected in the tests is this day, and
    // stored dates are counted back from it.
    DateTime now = DateTime::From(2026, 12, 24, 15, 30);
    std::unique_ptr<Node> promptTemplate;
    Node* promptParent = nullptr;

    VersionFixture() {
        engine.Clock().SetFixedStep(kFrame);
        engine.Scenes().AddScene("Game", nullptr);
        engine.Scenes().LoadSceneNow(0);
        platform.device.SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
        // 25 wins pass the gate of 20 and the network is reachable, so a test starts where a fetch
        // is allowed and changes just what it examines.
        winCount.SetValue(25);
        promptParent = &engine.Scenes().ActiveScene()->Root().CreateChild("Popups");
        // A bare template with just the parts Deps asks for. The references point at nodes inside
        // it, and it stays outside the scene, owned by the fixture.
        promptTemplate = std::make_unique<Node>("PopupAskToNewVersion");
        Node& close = promptTemplate->CreateChild("Close");
        close.AddComponent<Button>();
        Button& open = promptTemplate->CreateChild("Open").AddComponent<Button>();
        Node& arrow = promptTemplate->CreateChild("Arrow");
        Image& arrowImage = arrow.AddComponent<Image>(Shape::Rect(), Color::White());
        Node& arrowPos1 = promptTemplate->CreateChild("ArrowPos1");
        Node& arrowPos2 = promptTemplate->CreateChild("ArrowPos2");
        promptTemplate->AddComponent<PopupAskToNewVersion>(PopupAskToNewVersion::Deps{
            platform.device, close, open, arrowImage, arrow, arrowPos1, arrowPos2});
    }

    // Stops at "name=" because the component appends the rest itself: the app name, then "&os="
    // and the platform.
    std::string BaseUrl() const {
        return "http://127.0.0.1:" + std::to_string(server.Port()) + "/app/config?name=";
    }

    // One start of the game: a fresh component in the scene, started on the next frame.
    MoveToNewVersion& StartComponent(bool withWinCount = true) {
        auto node = std::make_unique<Node>("MoveToNewVersion");
        auto& c = node->AddComponent<MoveToNewVersion>(
            MoveToNewVersion::Deps{platform.prefs, http, platform.device, *promptParent, *promptTemplate,
                                   [this] { return now; }, withWinCount ? &winCount : nullptr});
        // Set before the node joins the scene, so the address is in place when the first step
        // starts the component. Moving the node moves just the pointer, so c stays valid.
        c.baseUrl = BaseUrl();
        engine.Scenes().ActiveScene()->Root().AddChild(std::move(node));
        engine.Step(kFrame);
        return c;
    }
    // Frames until every request made has been answered (and a few more for the task to finish).
    void Settle() {
        // Frames have to run while waiting, because curl hands its answers to the dispatcher that
        // the engine shares. With no request made, the condition holds after the first frame.
        PipeworkTest::WaitUntil([this] {
            engine.Step(kFrame);
            return http.answered >= static_cast<int>(http.urls.size());
        });
        // Reports a wait that ran out. ASSERT leaves just this helper, so the calling test goes on
        // after the failure.
        ASSERT_EQ(http.answered, static_cast<int>(http.urls.size())) << "a request was never answered";
        for (int i = 0; i < 3; ++i) engine.Step(kFrame);
    }
    std::string Pref(const char* key) { return platform.prefs.GetString(key, "<none>"); }
    int Prompts() const { return static_cast<int>(promptParent->ChildCount()); }
};

TEST(MoveToNewVersionTest, TheWinGateAndTheFirstEligibleStartStoreOnlyTheDate) {
    struct Case {
        int wins;
        bool withWinCount;
        NetworkReachability reach;
        const char* storedDate;
    };
    // The gate opens at 20 wins: 19 does not pass, 20 does, on either kind of network. An eligible
    // start without a stored date writes today's and asks nothing, so the waiting time begins
    // there.
    const Case cases[] = {
        {19, true, NetworkReachability::ReachableViaLocalAreaNetwork, "<none>"},
        {0, true, NetworkReachability::ReachableViaLocalAreaNetwork, "<none>"},
        {20, true, NetworkReachability::NotReachable, "<none>"},
        {20, true, NetworkReachability::ReachableViaLocalAreaNetwork, "12/24/2026"},
        {20, true, NetworkReachability::ReachableViaCarrierDataNetwork, "12/24/2026"},
        {0, false, NetworkReachability::ReachableViaLocalAreaNetwork, "12/24/2026"},  // no counter: no gate
    };
    for (const Case& c : cases) {
        VersionFixture f;
        f.winCount.SetValue(c.wins);
        f.platform.device.SetReachability(c.reach);
        f.StartComponent(c.withWinCount);
        f.Settle();
        EXPECT_TRUE(f.http.urls.empty()) << c.wins;
        EXPECT_TRUE(f.server.Hits().empty());
        EXPECT_EQ(f.Pref("MoveNewVersionDate"), c.storedDate) << c.wins;
        EXPECT_EQ(f.Pref("MoveNewVersion"), "<none>");
    }
}

TEST(MoveToNewVersionTest, FetchesOnceThreeCalendarDaysPassedAtAnyTimeOfDay) {
    struct Case {
        const char* stored;
        int hour, minute, second;
        bool fetch;
    };
    // Calendar days are compared, without the clock. From the 21st to the 24th is three days, so
    // one second past midnight is enough; from the 22nd it is two, even at 23:59:59.
    const Case cases[] = {
        {"12/21/2026", 0, 0, 1, true},  // three days before today, just after midnight
        {"12/21/2026", 23, 59, 59, true},  {"12/01/2026", 9, 0, 0, true},
        {"12/22/2026", 23, 59, 59, false},  // two days before: not yet, however late
        {"12/22/2026", 0, 0, 0, false},    {"12/24/2026", 12, 0, 0, false},
        {"garbage/", 12, 0, 0, false},  // unreadable: counts as no date, so the date is stored
    };
    for (const Case& c : cases) {
        VersionFixture f;
        f.now = DateTime::From(2026, 12, 24, c.hour, c.minute, c.second);
        f.server.Answer(200, Reply(NewApp("market://details?id=x", "https://apps.example/x")));
        f.platform.prefs.SetString("MoveNewVersionDate", c.stored);
        f.StartComponent();
        f.Settle();
        EXPECT_EQ(f.server.Hits().size(), c.fetch ? 1u : 0u) << c.stored << " at " << c.hour;
        const bool unreadable = std::string(c.stored) == "garbage/";
        // Reads as (fetch or unreadable) ? today : the stored text. A start that comes too early
        // has to leave the date alone, or a daily player would restart the three days each time
        // and never reach the fetch.
        EXPECT_EQ(f.Pref("MoveNewVersionDate"), c.fetch || unreadable ? "12/24/2026" : c.stored) << c.stored;
        EXPECT_EQ(f.Pref("MoveNewVersion") != "<none>", c.fetch);
    }
}

TEST(MoveToNewVersionTest, TheRequestCarriesTheAppNameAndThePlatform) {
    for (RuntimePlatform platform :
         {RuntimePlatform::Desktop, RuntimePlatform::IPhone, RuntimePlatform::Android}) {
        VersionFixture f;
        f.platform.device.SetPlatform(platform);
        f.platform.prefs.SetString("MoveNewVersionDate", "12/01/2026");
        MoveToNewVersion& c = f.StartComponent();
        // Desktop is sent as iOS as well; Android alone has its own value.
        const char* os = platform == RuntimePlatform::Android ? "android" : "iOS";
        EXPECT_EQ(c.URL(), f.BaseUrl() + "PIPEWORK&os=" + os);
        f.Settle();
        ASSERT_EQ(f.server.Hits().size(), 1u);
        EXPECT_EQ(f.server.Hits()[0].path, "/app/config");
        EXPECT_EQ(f.server.Hits()[0].name, "PIPEWORK");
        EXPECT_EQ(f.server.Hits()[0].os, os);
    }
}

TEST(MoveToNewVersionTest, AnAnswerNamesANewAppOnlyWithALinkOfFiveCharacters) {
    struct Case {
        const char* android;
        const char* ios;
        bool stored;
    };
    // One link of five characters is enough, for either platform, and a short link beside it does
    // no harm.
    const Case cases[] = {
        {"abcd", "wxyz", false},
        {"", "", false},
        {"abcde", "", true},
        {"", "vwxyz", true},
        {"abcd", "https://apps.example/new", true},
    };
    for (const Case& c : cases) {
        VersionFixture f;
        // An older answer is stored first to tell clearing from leaving alone: an answer without a
        // usable link overwrites it with empty text.
        f.platform.prefs.SetString("MoveNewVersion", NewApp("market://old", "https://old").ToJson());
        f.platform.prefs.SetString("MoveNewVersionDate", "12/20/2026");
        const MoveNewVersion answer = NewApp(c.android, c.ios);
        f.server.Answer(200, Reply(answer));
        f.StartComponent();
        f.Settle();
        ASSERT_EQ(f.server.Hits().size(), 1u);
        EXPECT_EQ(f.Pref("MoveNewVersion"), c.stored ? answer.ToJson() : "") << c.android << "|" << c.ios;
        EXPECT_EQ(f.Pref("MoveNewVersionDate"), "12/24/2026");
    }
}

TEST(MoveToNewVersionTest, RepliesThatDoNotParseStoreNothingOtherRepliesReachTheParser) {
    struct Case {
        int status;
        std::string body;
        std::string stored;  // MoveNewVersion afterwards
        const char* date;
    };
    const MoveNewVersion app = NewApp("market://details?id=x", "https://apps.example/x");
    // The first three bodies do not parse, so both keys stay as they were and the next start asks
    // again. The 500 reply is stored like a 200 one: the body decides, not the status. A reply
    // without data does parse, so it stores empty text and moves the date.
    const Case cases[] = {
        {200, "not json at all", "<none>", "12/20/2026"},
        {404, "Not Found", "<none>", "12/20/2026"},
        {200, R"({"data": {"is_force_update": "yes"}})", "<none>", "12/20/2026"},
        {500, Reply(app), app.ToJson(), "12/24/2026"},
        {200, R"({"message": "no new app", "status": "success"})", "", "12/24/2026"},
    };
    for (const Case& c : cases) {
        VersionFixture f;
        f.platform.prefs.SetString("MoveNewVersionDate", "12/20/2026");
        f.server.Answer(c.status, c.body);
        f.StartComponent();
        f.Settle();
        ASSERT_EQ(f.server.Hits().size(), 1u);
        EXPECT_EQ(f.Pref("MoveNewVersion"), c.stored) << c.body;
        EXPECT_EQ(f.Pref("MoveNewVersionDate"), c.date) << c.body;
        EXPECT_TRUE(f.log.Texts(LogLevel::Error).empty()) << c.body;
    }
}

TEST(MoveToNewVersionTest, AConnectionErrorLogsTheErrorAndStoresNothing) {
    VersionFixture f;
    f.server.Stop();  // its port is closed now
    ASSERT_FALSE(f.server.Running());
    // Not forced, so this kept answer brings up no prompt. It has to survive the failed request
    // unchanged.
    f.platform.prefs.SetString("MoveNewVersion", NewApp("market://old", "https://old", false).ToJson());
    f.platform.prefs.SetString("MoveNewVersionDate", "12/20/2026");
    f.StartComponent();
    f.Settle();
    ASSERT_EQ(f.http.urls.size(), 1u);
    EXPECT_EQ(f.Pref("MoveNewVersionDate"), "12/20/2026");  // the next start tries again
    EXPECT_EQ(f.Pref("MoveNewVersion"), NewApp("market://old", "https://old", false).ToJson());
    const std::vector<std::string> warnings = f.log.Texts(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_FALSE(warnings[0].empty());  // curl's own error text
}

TEST(MoveToNewVersionTest, OnlyAStoredForcedAnswerShowsThePromptOnTheNextStart) {
    for (bool force : {false, true}) {
        for (bool cancelable : {false, true}) {
            VersionFixture f;
            f.platform.prefs.SetString("MoveNewVersionDate", "12/20/2026");
            f.server.Answer(
                200, Reply(NewApp("market://details?id=x", "https://apps.example/x", force, cancelable)));
            f.StartComponent();
            f.Settle();
            EXPECT_EQ(f.Prompts(), 0);  // the answer is kept for the next start
            // The second start finds the first one's answer in the shared prefs. The first
            // component is still in the scene, so a count of one also shows that it adds no prompt
            // late.
            MoveToNewVersion& next = f.StartComponent();
            f.Settle();
            EXPECT_EQ(f.server.Hits().size(), 1u);  // the date was just rewritten
            ASSERT_EQ(f.Prompts(), force ? 1 : 0) << force;
            if (!force) continue;
            PopupAskToNewVersion* prompt = next.Prompt();
            ASSERT_NE(prompt, nullptr);
            EXPECT_EQ(&prompt->GetNode(), &f.promptParent->Child(0));
            ASSERT_TRUE(prompt->newVersion);
            EXPECT_EQ(prompt->newVersion->ios_url, "https://apps.example/x");
            EXPECT_EQ(prompt->BtnClose().ActiveSelf(), cancelable);
            EXPECT_TRUE(prompt->GetNode().ActiveSelf());
        }
    }
}

// The check cannot be made without the place and the template of its prompt (it used to skip the
// prompt silently when they were unset).
static_assert(!std::is_constructible_v<MoveToNewVersion::Deps, IPrefs&, IHttp&, IDevice&>);
// The clock and the win counter may be left out. The five references may not, since a reference
// member has to be bound.
static_assert(std::is_constructible_v<MoveToNewVersion::Deps, IPrefs&, IHttp&, IDevice&, Node&, const Node&>);

TEST(MoveToNewVersionTest, StoredTextWithoutUrlOrUnreadableShowsNoPrompt) {
    const std::string forced = NewApp("market://details?id=x", "https://apps.example/x", true).ToJson();
    struct Case {
        std::string stored;
        bool prompt;
    };
    // The text has to contain "url" and then has to parse. The second case is valid and forced but
    // lacks the word; the third has the word but is not JSON.
    const Case cases[] = {
        {forced, true},
        {R"({"is_force_update":true,"is_cancelable":true})", false},  // no "url" anywhere
        {"url but not json", false},
        {"", false},
    };
    for (const Case& c : cases) {
        VersionFixture f;
        f.winCount.SetValue(0);  // no fetch: only the kept answer counts
        f.platform.prefs.SetString("MoveNewVersion", c.stored);
        MoveToNewVersion& comp = f.StartComponent();
        // No Settle is needed: the prompt is made from the prefs in the first frame, which
        // StartComponent has already run.
        EXPECT_EQ(comp.Prompt() != nullptr, c.prompt) << c.stored;
        EXPECT_EQ(f.Prompts(), c.prompt ? 1 : 0) << c.stored;
        EXPECT_TRUE(f.log.Texts(LogLevel::Error).empty());
    }
}

}  // namespace
}  // namespace Packs
