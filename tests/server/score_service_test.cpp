// The real pipework-scores binary on loopback: protocol shape, input rules over HTTP, limits, hostile
// clients, the operator files, a SIGKILL during writes, and the command line.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <thread>

#include "reply_json.h"
#include "test_processes.h"

namespace GameComponents::Testing {
namespace {

namespace fs = std::filesystem;

// A file that can't be opened reads as an empty string, so callers see it as a failed comparison
// or parse.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Runs a command to its end; returns the exit code and its standard output.
int RunCommand(const std::vector<std::string>& argv, std::string* output = nullptr) {
    ChildProcess p;
    if (!p.Start(argv)) return -1;
    // The output is drained before Wait: a child that filled the pipe would block on its write and
    // never exit. ReadLine strips the newline, so it is put back here.
    std::string line, all;
    while (p.ReadLine(line)) all += line + "\n";
    const int status = p.Wait();
    if (output) *output = all;
    // Death by a signal gives -1, as a failed start does. A program that can't be executed gives
    // 127, the code the forked child exits with.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs one service process per test in a folder of its own. The process id and the test name are
// both in the folder name, so test programs running side by side don't share files. A test calls
// StartService first, since Client and Top reach the port through service_.
class ServiceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("pw-service-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        // service_ is null when a test ends before StartService. For a service still running, a
        // clean stop means that it handles SIGTERM and exits with 0; being killed by the signal
        // would make WIFEXITED false.
        if (service_ && service_->process().running()) {
            service_->process().Signal(SIGTERM);
            const int status = service_->process().Wait();
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
                << "the service must stop cleanly on SIGTERM";
        }
        // The process object goes before the folder, so no live service still has the database
        // open when the files are deleted.
        service_.reset();
        fs::remove_all(dir_);
    }

    // Starts the service on SQLite in the test folder, with these settings over the test defaults.
    void StartService(const nlohmann::json& overrides = {}, const std::string& store = "") {
        // The limits are small so that tests can reach them: a 4096-byte body, 400 bytes of
        // events, a 2 second read timeout. A rate of 0 turns the limiter off, because most tests
        // send many requests from one address. The relative file names resolve next to
        // settings.json, which puts them in the test folder.
        nlohmann::json settings = {{"max_score", 1000},
                                   {"rate_per_second", 0},
                                   {"threads", 4},
                                   {"read_timeout_seconds", 2},
                                   {"max_body_bytes", 4096},
                                   {"app_config_file", "app.json"},
                                   {"remote_config_file", "remote.json"},
                                   {"events_file", "events.jsonl"},
                                   {"events_max_bytes", 400}};
        // An override replaces the default of the same key or adds a new one; with no overrides
        // the loop body doesn't run.
        for (const auto& [k, v] : overrides.items()) settings[k] = v;
        std::ofstream(dir_ / "settings.json") << settings.dump();
        service_ = std::make_unique<ServiceProcess>();
        std::string error;
        ASSERT_TRUE(service_->Start(store.empty() ? "sqlite:" + (dir_ / "scores.db").string() : store,
                                    {"--settings", (dir_ / "settings.json").string()}, error))
            << error;
    }

    // Each call makes a new client, so requests don't share a connection or its state.
    httplib::Client Client() {
        httplib::Client c("127.0.0.1", service_->port());
        c.set_read_timeout(10, 0);
        return c;
    }

    // Submits a score and returns the parsed reply. Tests also use it to look a player up: a score
    // of 0 can't lower a stored one, though an unknown id is created by it. The id goes into the
    // query unescaped, so it must hold only characters that are plain there.
    nlohmann::ordered_json Top(const std::string& id, int score) {
        auto res = Client().Get("/scores/top?device_id=" + id + "&score=" + std::to_string(score));
        // The ASSERT macros need a function returning void, hence an EXPECT followed by a plain
        // return of an empty value.
        EXPECT_TRUE(res);
        if (!res) return {};
        EXPECT_EQ(res->status, 200) << res->body;
        // With exceptions turned off, bad JSON becomes a discarded value, which is_object() then
        // reports as false.
        return nlohmann::ordered_json::parse(res->body, nullptr, false);
    }

    fs::path dir_;
    std::unique_ptr<ServiceProcess> service_;
};

// The order is meaningful because ordered_json keeps members as they were sent; plain
// nlohmann::json would sort them by name.
std::vector<std::string> Keys(const nlohmann::ordered_json& j) {
    std::vector<std::string> keys;
    for (const auto& [k, v] : j.items()) keys.push_back(k);
    return keys;
}

// Names follow the order of arrival and ranks follow the score: "otherplayer" comes first and is
// Player1 with 30, "mydevice01" is Player2 with 12 and so ranks 2. That leaves one entry above the
// user and none below.
TEST_F(ServiceTest, TopScoresReplyHasTheMembersTheClientReads) {
    StartService();
    Top("otherplayer", 30);
    const auto j = Top("mydevice01", 12);
    ASSERT_TRUE(j.is_object());
    EXPECT_EQ(j["status"], 1);
    const auto& d = j["data"];
    EXPECT_EQ(Keys(d), (std::vector<std::string>{"tops", "tops_country", "user", "user_country",
                                                 "users_greater", "users_less"}));
    EXPECT_EQ(Keys(d["user"]), (std::vector<std::string>{"name", "country", "score", "rank"}));
    EXPECT_EQ(d["user"],
              nlohmann::ordered_json::parse(R"({"name":"Player2","country":"US","score":12,"rank":2})"));
    EXPECT_EQ(d["users_greater"][0]["name"], "Player1");
    EXPECT_TRUE(d["users_less"].empty());
    // The same text also goes through ReplyJson, so a change of shape on one side alone fails
    // here.
    const auto parsed = ReplyJson::ParseTopScores(j.dump());
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->tops.size(), 2u);
}

// The two endpoints refuse differently: /scores/top answers 400, while /scores/update-info answers
// 200 and tells of the failure in the body. In both, status is 0 and error holds the code listed
// in the row.
TEST_F(ServiceTest, EveryInputRuleRefusesWithAReasonAndStoresNothing) {
    StartService();
    struct Case {
        std::string what;
        bool post;
        std::string target;  // path with query, or the form body for update-info
        int status;
        std::string error;
    };
    // A valid id of seven characters, so in rows about another field nothing but that field can
    // cause the refusal.
    const std::string v = "victim1";
    // Escapes are decoded before the rules apply: %2D becomes "-", outside the device id alphabet,
    // %01 becomes a control character, and %FF a byte that no UTF-8 text contains.
    const Case cases[] = {
        {"no score", false, "/scores/top?device_id=" + v, 400, "missing_field"},
        {"no device", false, "/scores/top?score=5", 400, "missing_field"},
        {"short device id", false, "/scores/top?device_id=abcde&score=5", 400, "bad_device_id"},
        {"device id outside the alphabet", false, "/scores/top?device_id=victim%2D1&score=5", 400,
         "bad_device_id"},
        {"long device id", false, "/scores/top?device_id=" + std::string(65, 'v') + "&score=5", 400,
         "bad_device_id"},
        {"negative score", false, "/scores/top?device_id=" + v + "&score=-1", 400, "bad_score"},
        {"fraction", false, "/scores/top?device_id=" + v + "&score=1.5", 400, "bad_score"},
        {"score above the maximum", false, "/scores/top?device_id=" + v + "&score=1001", 400, "bad_score"},
        {"huge score", false, "/scores/top?device_id=" + v + "&score=99999999999999999999999", 400,
         "bad_score"},
        {"no name", true, "device_id=" + v + "&country_code=VN", 200, "missing_field"},
        {"empty name", true, "device_id=" + v + "&name=&country_code=VN", 200, "bad_name"},
        {"21 characters", true, "device_id=" + v + "&name=" + std::string(21, 'n') + "&country_code=VN", 200,
         "bad_name"},
        {"control character", true, "device_id=" + v + "&name=a%01b&country_code=VN", 200, "bad_name"},
        {"not UTF-8", true, "device_id=" + v + "&name=a%FFb&country_code=VN", 200, "bad_name"},
        {"unknown country", true, "device_id=" + v + "&name=Ann&country_code=XX", 200, "bad_country_code"},
        {"lower-case country", true, "device_id=" + v + "&name=Ann&country_code=vn", 200, "bad_country_code"},
        {"bad device on update", true, "device_id=abc&name=Ann&country_code=VN", 200, "bad_device_id"},
    };
    for (const auto& c : cases) {
        auto client = Client();
        auto res = c.post ? client.Post("/scores/update-info", c.target, "application/x-www-form-urlencoded")
                          : client.Get(c.target);
        ASSERT_TRUE(res) << c.what;
        EXPECT_EQ(res->status, c.status) << c.what;
        const auto j = nlohmann::json::parse(res->body, nullptr, false);
        ASSERT_TRUE(j.is_object()) << c.what << ": " << res->body;
        // The fallback of -1 differs from the expected 0, so a reply without a status member fails
        // too.
        EXPECT_EQ(j.value("status", -1), 0) << c.what;
        EXPECT_EQ(j.value("error", ""), c.error) << c.what;
        EXPECT_FALSE(j.value("message", "").empty()) << c.what;
    }
    // Nothing reached the store: the victim is still unknown, so it is created now as the first player.
    const auto j = Top(v, 0);
    EXPECT_EQ(j["data"]["user"],
              nlohmann::ordered_json::parse(R"({"name":"Player1","country":"US","score":0,"rank":1})"));
    EXPECT_EQ(j["data"]["tops"].size(), 1u);
}

// One player goes through both form encodings. In the first, %26 must decode to "&" inside the
// name and not split the form there, giving "Zoë & Co". The score stays 40 after 10 and then 0 are
// submitted.
TEST_F(ServiceTest, UpdateInfoTakesUrlEncodedAndMultipartFormsAndALowerScoreNeverWins) {
    StartService();
    Top("formplayer", 40);
    auto res =
        Client().Post("/scores/update-info", "device_id=formplayer&name=Zo%C3%AB%20%26%20Co&country_code=VN",
                      "application/x-www-form-urlencoded");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->body, R"({"status":1,"message":""})");
    auto j = Top("formplayer", 10);
    EXPECT_EQ(j["data"]["user"]["name"], "Zoë & Co");
    EXPECT_EQ(j["data"]["user"]["country"], "VN");
    EXPECT_EQ(j["data"]["user"]["score"], 40);

    // An item is name, content, file name and content type; an empty file name makes it an
    // ordinary form field and not an upload.
    httplib::MultipartFormDataItems items = {
        {"device_id", "formplayer", "", ""}, {"name", "Multi", "", ""}, {"country_code", "DE", "", ""}};
    res = Client().Post("/scores/update-info", items);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->body, R"({"status":1,"message":""})");
    j = Top("formplayer", 0);
    // The only player in DE ranks 1 there, which shows that the country list follows the update
    // and that the score came along.
    EXPECT_EQ(j["data"]["user_country"],
              nlohmann::ordered_json::parse(R"({"name":"Multi","country":"DE","score":40,"rank":1})"));
}

TEST_F(ServiceTest, UnknownPathsAndOversizedRequestsGetJsonErrors) {
    StartService();
    for (const char* path : {"/", "/scores", "/scores/top/x", "/app", "/../etc/passwd"}) {
        auto res = Client().Get(path);
        ASSERT_TRUE(res) << path;
        EXPECT_EQ(res->status, 404) << path;
        EXPECT_EQ(nlohmann::json::parse(res->body, nullptr, false).value("error", ""), "not_found") << path;
    }
    auto res = Client().Post("/nowhere", "x", "text/plain");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 404);
    // 5000 bytes exceed the 4096 set in StartService. The body is blank and so not valid JSON
    // either; a 413 instead of a 400 shows that size is judged before content.
    res = Client().Post("/events", std::string(5000, ' '), "application/json");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 413);
    EXPECT_EQ(nlohmann::json::parse(res->body, nullptr, false).value("error", ""), "too_large");
}

// The six requests come over separate connections but from one address, so they must draw on one
// bucket: three pass and three are refused.
TEST_F(ServiceTest, RateLimitPerAddressAnswers429) {
    // A burst of 3 and then one request per 1000 s: the outcome does not depend on the test's speed.
    StartService({{"rate_per_second", 0.001}, {"rate_burst", 3}});
    int ok = 0, limited = 0;
    for (int i = 0; i < 6; ++i) {
        auto res = Client().Get("/config/remote");
        ASSERT_TRUE(res);
        if (res->status == 200) ++ok;
        if (res->status == 429) {
            ++limited;
            EXPECT_EQ(nlohmann::json::parse(res->body, nullptr, false).value("error", ""), "rate_limited");
        }
    }
    EXPECT_EQ(ok, 3);
    EXPECT_EQ(limited, 3);
}

// Opens a raw socket, for bytes that an HTTP client library wouldn't send. The caller owns the
// descriptor and closes it; -1 means that no connection was made.
int ConnectLoopback(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port));
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return -1;
    }
    const timeval guard{60, 0};  // a service that never answers fails the test instead of hanging it
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &guard, sizeof guard);
    return fd;
}

// Without MSG_NOSIGNAL, writing to a connection the service has already closed would raise SIGPIPE
// and end the whole test program. The result is ignored because the tests judge what comes back.
void SendText(int fd, const std::string& text) {
    (void)::send(fd, text.data(), text.size(), MSG_NOSIGNAL);
}

// Reads until `needle` arrives or the peer closes.
std::string ReceiveUntil(int fd, const std::string& needle) {
    std::string out;
    char buf[1024];
    ssize_t n;
    // The search covers everything received so far, so a needle split between two reads is still
    // found. A receive error or the 60 second guard ends the loop as well, and the caller gets the
    // partial text.
    while (out.find(needle) == std::string::npos && (n = ::recv(fd, buf, sizeof buf, 0)) > 0) {
        out.append(buf, static_cast<size_t>(n));
    }
    return out;
}

// Returns when the peer closes, so on a connection that is kept open it would wait for the receive
// timeout.
std::string ReceiveAll(int fd) {
    std::string out;
    char buf[1024];
    ssize_t n;
    while ((n = ::recv(fd, buf, sizeof buf, 0)) > 0) out.append(buf, static_cast<size_t>(n));
    return out;
}

// The slow connection is opened early and stays open while the others misbehave, so each later
// step runs with a half-sent request pending. Ordinary requests are made before and after it is
// cut, to show that the service still answers.
TEST_F(ServiceTest, SurvivesMalformedSlowAndAbruptClients) {
    StartService();
    const int port = service_->port();
    // Garbage instead of a request line: refused, and the connection closed.
    int fd = ConnectLoopback(port);
    ASSERT_GE(fd, 0);
    SendText(fd, "\x01\x02 NOT HTTP \xff\r\n\r\n");
    EXPECT_NE(ReceiveUntil(fd, "\r\n\r\n").find(" 400 "), std::string::npos);
    ::close(fd);
    // A slow client holds a half-sent request open while others are served.
    const int slow = ConnectLoopback(port);
    ASSERT_GE(slow, 0);
    // The text stops inside the request line, so the service has no complete request to act on and
    // can only wait for more.
    SendText(slow, "GET /scores/top?device_id=slowpoke&sc");
    // Abrupt disconnects: after half a header, and in the middle of a declared body.
    fd = ConnectLoopback(port);
    SendText(fd, "POST /scores/update-info HTTP/1.1\r\nHost: x\r\nContent-Le");
    ::close(fd);
    fd = ConnectLoopback(port);
    // Announces 1000 bytes of body, sends 5 and closes, which leaves the service reading a body
    // that will never be complete.
    SendText(fd, "POST /events HTTP/1.1\r\nHost: x\r\nContent-Length: 1000\r\n\r\n{\"a\":");
    ::close(fd);
    fd = ConnectLoopback(port);
    ::close(fd);
    // A header far over the limit.
    fd = ConnectLoopback(port);
    SendText(fd, "GET /scores/top HTTP/1.1\r\nX: " + std::string(20000, 'x') + "\r\n\r\n");
    EXPECT_NE(ReceiveUntil(fd, "\r\n\r\n").find(" 400 "), std::string::npos);
    ::close(fd);

    // The service has four threads and the slow client can hold one of them, so this request needs
    // another to be free.
    const auto j = Top("stillworks", 5);
    EXPECT_EQ(j["data"]["user"]["score"], 5);
    // The slow client is cut by the read timeout and the service carries on.
    EXPECT_EQ(ReceiveAll(slow).find("200 OK"), std::string::npos);
    ::close(slow);
    EXPECT_EQ(Top("stillworks", 6)["data"]["user"]["score"], 6);
    auto res = Client().Get("/scores/top?device_id=slowpoke&score=0");
    ASSERT_TRUE(res);
    EXPECT_NE(res->body.find("\"rank\":2"), std::string::npos)
        << "the slow request stored nothing: " << res->body;
}

// The file is written before the start and rewritten twice while the service runs. No restart
// comes in between, so the service has to notice each edit by itself.
TEST_F(ServiceTest, AppConfigAnswersFromTheOperatorFileAndFollowsItsEdits) {
    std::ofstream(dir_ / "app.json")
        << R"({"PIPEWORK": {"android": {"is_force_update": true, "message": "moved",
        "image_url": "https://example.invalid/i.png", "android_url": "market://details?id=new", "ios_url": "",
        "is_cancelable": false}}})";
    StartService();
    auto res = Client().Get("/app/config?name=PIPEWORK&os=android");
    ASSERT_TRUE(res);
    auto j = nlohmann::ordered_json::parse(res->body);
    EXPECT_EQ(Keys(j), (std::vector<std::string>{"data", "message", "status"}));
    EXPECT_EQ(Keys(j["data"]), (std::vector<std::string>{"is_force_update", "message", "image_url",
                                                         "android_url", "ios_url", "is_cancelable"}));
    // Here status is the string "1", unlike the number 1 in the score replies.
    EXPECT_EQ(j["status"], "1");
    EXPECT_EQ(j["data"]["is_force_update"], true);
    EXPECT_EQ(j["data"]["android_url"], "market://details?id=new");
    EXPECT_EQ(j["data"]["is_cancelable"], false);
    // Another platform of the same app, an unknown app: the empty record (no new app).
    for (const char* q : {"/app/config?name=PIPEWORK&os=iOS", "/app/config?name=OTHER&os=android"}) {
        res = Client().Get(q);
        ASSERT_TRUE(res);
        j = nlohmann::ordered_json::parse(res->body);
        EXPECT_EQ(j["data"]["android_url"], "") << q;
        EXPECT_EQ(j["data"]["is_force_update"], false) << q;
    }
    // The operator edits the file; a broken edit keeps the last good copy.
    std::ofstream(dir_ / "app.json")
        << R"({"PIPEWORK": {"*": {"ios_url": "https://apps.example.invalid/new-app"}}})";
    // The new file has no "iOS" entry; the "*" entry answers for platforms that are not listed by
    // name.
    res = Client().Get("/app/config?name=PIPEWORK&os=iOS");
    ASSERT_TRUE(res);
    EXPECT_EQ(nlohmann::json::parse(res->body)["data"]["ios_url"], "https://apps.example.invalid/new-app");
    // This text doesn't parse, so the next request must still get the address from the edit before
    // it.
    std::ofstream(dir_ / "app.json") << "{ broken";
    res = Client().Get("/app/config?name=PIPEWORK&os=iOS");
    ASSERT_TRUE(res);
    EXPECT_EQ(nlohmann::json::parse(res->body)["data"]["ios_url"], "https://apps.example.invalid/new-app");
    // Without an os parameter the request is refused, not answered with the empty record.
    res = Client().Get("/app/config?name=PIPEWORK");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 400);
}

TEST_F(ServiceTest, RemoteConfigAndEventIntake) {
    std::ofstream(dir_ / "remote.json") << R"({"interstitial_gap": 3, "rate_after_wins": 12})";
    StartService();
    auto res = Client().Get("/config/remote");
    ASSERT_TRUE(res);
    EXPECT_EQ(nlohmann::json::parse(res->body),
              nlohmann::json::parse(R"({"interstitial_gap": 3, "rate_after_wins": 12})"));

    // A batch is an array of objects, and accepted counts its elements. The second event has no
    // level member, so events need not share a shape.
    res = Client().Post("/events", R"([{"name":"level_win","level":3},{"name":"ad_shown"}])",
                        "application/json");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(nlohmann::json::parse(res->body).value("accepted", 0), 2);
    // Refused in turn: text that isn't JSON, an array whose elements aren't objects, an empty
    // array, and a bare string.
    for (const char* bad : {"not json", "[1, 2]", "[]", "\"text\""}) {
        res = Client().Post("/events", bad, "application/json");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 400) << bad;
    }
    // The file is capped (400 bytes in this test): a batch that does not fit is refused whole.
    res = Client().Post("/events", R"({"name":")" + std::string(300, 'x') + R"("})", "application/json");
    ASSERT_TRUE(res);
    // The event is 311 bytes, far below the body limit, so the answer is 507 and not 413: it is
    // the file that has no room left beside the two stored lines.
    EXPECT_EQ(res->status, 507);
    const std::string lines = ReadFile(dir_ / "events.jsonl");
    // Two newlines are the two events of the first batch; neither the malformed bodies nor the
    // oversized event added a line.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 2);
    // The event is stored inside a larger object with its keys sorted: it was sent with name first
    // and is written with level first.
    EXPECT_NE(lines.find(R"("event":{"level":3,"name":"level_win"})"), std::string::npos) << lines;
    EXPECT_LE(lines.size(), 400u);
}

// Four writers note each score that was answered with 200, the service is killed in the middle of
// their work, and a restart on the same database must show at least those scores. A score may be
// stored without its answer getting out, so the check is "at least" and not "equal".
TEST_F(ServiceTest, SigkillDuringWritesLosesNoAcknowledgedScore) {
    StartService();
    const int port = service_->port();
    std::map<std::string, int> acknowledged;
    std::mutex mutex;
    std::atomic<int> acks{0};
    std::atomic<bool> stop{false};
    // Starts at 4 and not at 0, so the waiting loop below can't take writers that haven't begun
    // yet for writers that have finished.
    std::atomic<int> running{4};
    std::vector<std::thread> writers;
    for (int w = 0; w < 4; ++w) {
        writers.emplace_back([&, w] {
            // The destructor counts the writer out however the lambda ends, by the break or by
            // running out of scores. Without it, the main thread could wait forever for 400
            // answers.
            struct Done {
                std::atomic<int>& n;
                ~Done() { --n; }
            } done{running};
            httplib::Client c("127.0.0.1", port);
            // Stops at 1000, the max_score of the test settings; a higher score would be refused
            // and end the writer.
            for (int score = 1; !stop && score <= 1000; ++score) {
                // Each writer cycles through ten ids of its own: writer 0 sends 3, 13 and 23 to
                // "writer0p3". Every later score for an id is therefore higher, and no two writers
                // touch the same id.
                const std::string id = "writer" + std::to_string(w) + "p" + std::to_string(score % 10);
                auto res = c.Get("/scores/top?device_id=" + id + "&score=" + std::to_string(score));
                if (!res || res->status != 200) break;  // the service is gone
                std::lock_guard lock(mutex);
                acknowledged[id] = std::max(acknowledged[id], score);
                ++acks;
            }
        });
    }
    while (acks < 400 && running > 0) std::this_thread::yield();
    // Taken before the signal, because the writers stop soon after it and running would then say
    // nothing about the moment of the kill.
    const bool killedDuringWrites = acks >= 400 && running > 0;
    service_->process().Signal(SIGKILL);
    // Reaps the process, so it is certain to be gone before a new one opens the same database.
    service_->process().Wait();
    stop = true;
    // After the joins no thread touches the map, so it is read below without the mutex. The ASSERT
    // also has to wait until here: returning with unjoined threads would terminate the test
    // program.
    for (auto& t : writers) t.join();
    ASSERT_TRUE(killedDuringWrites) << "the writers stopped before the kill";

    // Restart on the same file: it opens cleanly and every acknowledged score is there.
    service_ = std::make_unique<ServiceProcess>();
    std::string error;
    ASSERT_TRUE(service_->Start("sqlite:" + (dir_ / "scores.db").string(),
                                {"--settings", (dir_ / "settings.json").string()}, error))
        << error;
    // Among four writers with 400 answers, one has at least 100 for consecutive scores, which
    // covers all ten of its ids.
    ASSERT_GE(acknowledged.size(), 10u);
    for (const auto& [id, score] : acknowledged) {
        // Submitting 0 reads the stored score. A player that had been lost would be created anew
        // with 0 and fail the comparison.
        const auto j = Top(id, 0);
        EXPECT_GE(j["data"]["user"]["score"].get<int>(), score) << id;
    }
}

// The order of ranks is the reverse of the SQLite test: the later player has the higher score, so
// Player2 ranks 1 and Player1 is listed below.
TEST_F(ServiceTest, RedisStoreServesTheSameProtocol) {
    if (!RedisTestServer::Installed()) GTEST_SKIP() << "redis-server is not installed";
    RedisTestServer redis;
    std::string error;
    ASSERT_TRUE(redis.Start(error)) << error;
    StartService({}, "redis://127.0.0.1:" + std::to_string(redis.port()));
    Top("redisone", 10);
    const auto j = Top("redistwo", 20);
    EXPECT_EQ(j["data"]["user"],
              nlohmann::ordered_json::parse(R"({"name":"Player2","country":"US","score":20,"rank":1})"));
    EXPECT_EQ(j["data"]["users_less"][0]["name"], "Player1");
    // The local redis object is destroyed when this body returns, before TearDown runs. Stopping
    // the service here ends it while its store is still up.
    service_->process().Signal(SIGTERM);
    service_->process().Wait();
}

// Exit code 2 means that the command line or the settings are unusable, 1 that they are fine but
// the store can't be opened.
TEST(ScoreServiceCommandLine, HelpBadOptionsAndUnusableStores) {
    std::string out;
    EXPECT_EQ(RunCommand({PIPEWORK_SCORES_BIN, "--help"}, &out), 0);
    EXPECT_NE(out.find("--store sqlite:PATH|redis://HOST:PORT"), std::string::npos);
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"--store", "mysql://x"},
        {"--store", "sqlite:"},
        {"--store", "redis://hostonly"},
        {"--store", "sqlite:/tmp/x.db", "--listen", "nowhere"},
        {"--store", "sqlite:/tmp/x.db", "--tops", "many"},
        {"--store", "sqlite:/tmp/x.db", "--frobnicate", "1"},
        {"--store", "sqlite:/tmp/x.db", "--settings", "/nonexistent/settings.json"},
        {"--store", "sqlite:/tmp/x.db"},  // no max score anywhere
        {"--store"},
    };
    // Copied on purpose, since the program path is inserted in front of each row.
    for (auto args : bad) {
        args.insert(args.begin(), PIPEWORK_SCORES_BIN);
        EXPECT_EQ(RunCommand(args), 2) << testing::PrintToString(args);
    }
    // A maximum is given here, as the same command without one would end with 2 before showing
    // anything about the store.
    EXPECT_EQ(
        RunCommand({PIPEWORK_SCORES_BIN, "--store", "sqlite:/nonexistent-dir/x.db", "--max-score", "10"}), 1);
    // FreeLoopbackPort has closed its socket again by the time it returns, so nothing should be
    // listening on this port and the connection is refused.
    EXPECT_EQ(RunCommand({PIPEWORK_SCORES_BIN, "--store",
                          "redis://127.0.0.1:" + std::to_string(FreeLoopbackPort()), "--max-score", "10"}),
              1);
}

// Exit code 2 is the refusal: one for a file named scores.sqlite, one for Redis on port 6379. The
// accepted run writes to a new file, so the total it prints equals the 250 players asked for.
TEST(ScoreSeedTool, RefusesTheDefaultStoresAndSeedsOthers) {
    EXPECT_EQ(
        RunCommand({PIPEWORK_SCORES_SEED_BIN, "--store", "sqlite:/tmp/any/scores.sqlite", "--players", "5"}),
        2);
    EXPECT_EQ(RunCommand({PIPEWORK_SCORES_SEED_BIN, "--store", "redis://127.0.0.1:6379", "--players", "5"}),
              2);
    const auto dir = fs::temp_directory_path() / ("pw-seed-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::string out;
    EXPECT_EQ(RunCommand({PIPEWORK_SCORES_SEED_BIN, "--store", "sqlite:" + (dir / "load.db").string(),
                          "--players", "250"},
                         &out),
              0);
    EXPECT_NE(out.find("the store holds 250"), std::string::npos) << out;
    fs::remove_all(dir);
}

// Ties max_score to the number printed by the tool. If the two drift apart, the service could
// refuse scores that players really earn or accept ones they can't.
TEST(ScoreSettingsFile, MaxScoreMatchesWhatThePacksAward) {
    std::string out;
    ASSERT_EQ(RunCommand({PIPEWORK_MAX_RANK_POINTS_BIN}, &out), 0);
    const auto settings =
        nlohmann::json::parse(ReadFile(fs::path(PIPEWORK_SOURCE_DIR) / "server/settings.json"));
    // Compared as text, with the newline that ends the tool's output; any extra line printed by
    // the tool would fail too.
    EXPECT_EQ(std::to_string(settings["max_score"].get<int64_t>()) + "\n", out)
        << "server/settings.json is out of date: set max_score to the output of pipework-max-rank-points";
}

}  // namespace
}  // namespace GameComponents::Testing
