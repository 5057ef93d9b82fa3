// The leaderboard client against a stand-in score service on the loopback interface, asked through
// the game's curl client: device ids, the load gate, once-a-day fetching, the merge of local gains,
// the rows around the player, name and country updates, and replies that must not be trusted.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <thread>

#include "core/log.h"
#include "core/main_thread_dispatcher.h"
#include "core/manual_calendar_clock.h"
#include "data_manager/memory_data_storage.h"
#include "engine/null_device.h"
#include "leaderboard/cloud_score_manager.h"
#include "platform/curl/curl_http.h"
#include "score_server.h"
#include "wait_until.h"

namespace GameComponents {
namespace {

using LeaderboardTest::ScoreServer;
using Packs::DateTime;

// Takes score and rank before the country, unlike the field order of ScoreData, so that callers
// can leave the country at US.
ScoreData Row(std::string name, int score, int rank, std::string country = "US") {
    return ScoreData{std::move(name), std::move(country), score, rank};
}

// Wraps an answer in the envelope of an accepted reply. The broken replies further down are cut
// from this text or depart from its shape.
std::string Reply(const TopScoreData& data) {
    return R"({"data":)" + data.ToJson() + R"(,"status":1,"message":""})";
}

// tops of `count` rows "T1".."Tn", scores from `first` down by `step`, ranked 1..n.
std::vector<ScoreData> Tops(int count, int first, int step) {
    // Tops(3, 100, 10) gives T1 with 100, T2 with 90 and T3 with 80, ranked 1 to 3.
    std::vector<ScoreData> rows;
    for (int i = 0; i < count; ++i) rows.push_back(Row("T" + std::to_string(i + 1), first - i * step, i + 1));
    return rows;
}

std::vector<std::string> Names(const std::vector<ScoreData>& rows) {
    std::vector<std::string> names;
    for (const auto& r : rows) names.push_back(r.name);
    return names;
}
std::vector<int> Ranks(const std::vector<ScoreData>& rows) {
    std::vector<int> ranks;
    for (const auto& r : rows) ranks.push_back(r.rank);
    return ranks;
}

// One simulated install: the stores are members here, so their values outlast a client replaced by
// Restart. Member order matters: the client is declared last and is therefore destroyed first,
// before the stores, downloads, curl and dispatcher it was built over.
struct ClientFixture {
    Packs::LogCapture log;
    ScoreServer server;
    Packs::MainThreadDispatcher dispatcher;
    Packs::CurlHttp curl{dispatcher};
    DownloadManagerHelper downloads{curl};
    Packs::NullDevice device;
    Packs::ManualCalendarClock clock{DateTime::From(2024, 3, 5, 9, 30)};
    Packs::MemoryDataStorage storage;
    Packs::SavedDataIntObject winCount{&storage, "WinCount", 0};
    Packs::SavedDataStringObject dataCached{&storage, "DataCached", ""};
    Packs::SavedDataStringObject lastTimeLoadData{&storage, "LastTimeLoadData", ""};
    Packs::SavedDataIntObject postedScore{&storage, "PostScoreRank", 0};
    Packs::SavedDataBoolObject isLoadingData{&storage, "IsLoadingData", false};
    Packs::SavedDataStringObject deviceId{&storage, "UniqueIdPlayerRank", ""};
    std::unique_ptr<CloudScoreManager> client;

    // The fixture clock's date, day first, in the form the client stores. It has to change
    // together with the clock's starting date above.
    static constexpr const char* kToday = "05.03.2024";

    // Sets up an install that may load: connected, ten wins and an id long enough to be kept. The
    // posted total stays at 0, which blocks loading, so a test that wants a load sets a positive
    // total first.
    ClientFixture() {
        device.SetReachability(Packs::NetworkReachability::ReachableViaLocalAreaNetwork);
        winCount.SetValue(10);
        deviceId.SetValue("device_abc");
        Restart();
    }
    // A new start of the game over the same stored values.
    void Restart() {
        // The new client is constructed before the assignment destroys the old one, so for a
        // moment both exist over the same stores.
        client = std::make_unique<CloudScoreManager>(
            CloudScoreManager::Deps{downloads, device, clock, winCount, dataCached, lastTimeLoadData,
                                    postedScore, isLoadingData, deviceId},
            CloudScoreManager::Settings{server.Base() + "/scores/top?device_id={0}&score={1}",
                                        server.Base() + "/scores/update-info", 5},
            1234);
    }
    // Runs the main thread until every hosted request has completed.
    void Settle() {
        // The dispatcher is drained inside the wait because this thread plays the main thread. One
        // call also has to cover chained work, such as the forced load that follows an accepted
        // change of country.
        PipeworkTest::WaitUntil([this] {
            dispatcher.Drain();
            return downloads.RunningCount() == 0;
        });
        // A failed ASSERT returns from Settle only; the calling test carries on. It also requires
        // Settle to return void.
        ASSERT_EQ(downloads.RunningCount(), 0u) << "a request was never answered";
        dispatcher.Drain();
    }
    // An answer fetched earlier today, kept in the cache.
    void CacheToday(const TopScoreData& data) {
        // Writes the stores and nothing else. The client takes the answer up at the next unforced
        // load, which finds today's date and so sends no request.
        dataCached.SetValue(data.ToJson());
        lastTimeLoadData.SetValue(kToday);
    }
    // Gives an empty answer when the client has none, so list checks fail by comparison. Before
    // reading through user, a test has to be sure that an answer exists.
    const TopScoreData& Current() {
        static const TopScoreData none;
        return client->CurrentTopScoreData() ? *client->CurrentTopScoreData() : none;
    }
};

// Builds an answer with two neighbours on each side of the player. Answer(100, 30) puts G1 at 120
// (rank 28) and G2 at 105 (rank 29) above, L1 at 95 (rank 31) and L2 at 80 (rank 32) below. The
// country rank is 3 whatever the score, and the default tops run from 1000 down to 910.
TopScoreData Answer(int userScore, int userRank, std::vector<ScoreData> tops = Tops(10, 1000, 10)) {
    TopScoreData d;
    d.tops = std::move(tops);
    d.tops_country = {Row("C1", 900, 1), Row("C2", 500, 2)};
    d.user = Row("Me", userScore, userRank);
    d.user_country = Row("Me", userScore, 3);
    d.users_greater = {Row("G1", userScore + 20, userRank - 2), Row("G2", userScore + 5, userRank - 1)};
    d.users_less = {Row("L1", userScore - 5, userRank + 1), Row("L2", userScore - 20, userRank + 2)};
    return d;
}

// ---- device id -----------------------------------------------------------------------------------

TEST(CloudScoreManagerDeviceIdTest, ShortIdsAreReplacedOnceAndLongerOnesKept) {
    struct Case {
        const char* stored;
        bool kept;
    };
    // The bound lies between five and six characters: abcde is replaced and abcdef kept. The last
    // id shows that punctuation in a stored id is no reason to replace it.
    const Case cases[] = {{"", false}, {"abcde", false}, {"abcdef", true}, {"a.b@c_0123456789", true}};
    for (const Case& c : cases) {
        ClientFixture f;
        // Written after the client was constructed with another id in the store, so DeviceId has
        // to look at the stored value when it is asked.
        f.deviceId.SetValue(c.stored);
        const std::string id = f.client->DeviceId();
        if (c.kept) {
            EXPECT_EQ(id, c.stored);
        } else {
            EXPECT_EQ(id.size(), 32u) << c.stored;
            EXPECT_EQ(id.find_first_not_of(CloudScoreManager::DeviceIdGenConst), std::string::npos) << id;
            EXPECT_EQ(f.deviceId.Value(), id) << "the new id is stored";
        }
        EXPECT_EQ(f.client->DeviceId(), id) << "asked again, the id stays";
        f.Restart();
        EXPECT_EQ(f.client->DeviceId(), id) << "and survives a restart";
    }
}

TEST(CloudScoreManagerDeviceIdTest, IdsOfDifferentInstallsDiffer) {
    ClientFixture a;
    a.deviceId.SetValue("");
    const std::string first = a.client->DeviceId();
    // Cleared again, since the second client would otherwise return the id that the first one
    // stored. What then differs is the last constructor argument, 99 here against 1234 in the
    // fixture. Default settings are enough because nothing is requested.
    a.deviceId.SetValue("");
    a.client = std::make_unique<CloudScoreManager>(
        CloudScoreManager::Deps{a.downloads, a.device, a.clock, a.winCount, a.dataCached, a.lastTimeLoadData,
                                a.postedScore, a.isLoadingData, a.deviceId},
        CloudScoreManager::Settings{}, 99);
    EXPECT_NE(a.client->DeviceId(), first);
}

// ---- the load gate and once-a-day fetching -------------------------------------------------------

TEST(CloudScoreManagerLoadTest, TooFewWinsOrNoTotalAskNothing) {
    struct Case {
        int wins, total;
        bool asks;
    };
    // Each bound is tried from both sides: three wins fail even with a total of 500 while four
    // pass, and a total of 0 or below fails while 1 passes.
    const Case cases[] = {{3, 500, false}, {4, 0, false}, {4, -3, false}, {4, 1, true}, {0, 0, false}};
    for (const Case& c : cases) {
        // Force skips the once-a-day check but not this gate, so both values must give the same
        // result.
        for (bool force : {false, true}) {
            ClientFixture f;
            // An answer is ready in the blocked cases too, so a request sent by mistake would also
            // show up as a current answer.
            f.server.AnswerTop(Reply(Answer(1, 50)));
            f.winCount.SetValue(c.wins);
            f.postedScore.SetValue(c.total);
            f.client->LoadTopScoreToday(force);
            f.Settle();
            EXPECT_EQ(f.server.Tops().size(), c.asks ? 1u : 0u) << c.wins << " wins, total " << c.total;
            EXPECT_EQ(f.client->CurrentTopScoreData().has_value(), c.asks);
            if (!c.asks) {
                EXPECT_EQ(f.lastTimeLoadData.Value(), "") << "a skipped load changes nothing";
            }
        }
    }
}

TEST(CloudScoreManagerLoadTest, TheRequestCarriesTheIdAndTotalAndTheAnswerIsKeptForTheDay) {
    ClientFixture f;
    f.postedScore.SetValue(300);
    f.server.AnswerTop(Reply(Answer(300, 20)));
    f.client->LoadTopScoreToday(false);
    // Read before Settle, so the flag has to be raised by the load call itself and not by the
    // arrival of the answer.
    EXPECT_TRUE(f.isLoadingData.Value()) << "loading shows while the request runs";
    f.Settle();
    ASSERT_EQ(f.server.Tops().size(), 1u);
    EXPECT_EQ(f.server.Tops()[0].deviceId, "device_abc");
    EXPECT_EQ(f.server.Tops()[0].score, "300");
    EXPECT_FALSE(f.isLoadingData.Value());
    EXPECT_EQ(f.lastTimeLoadData.Value(), "05.03.2024");
    ASSERT_TRUE(f.client->CurrentTopScoreData());
    EXPECT_EQ(f.Current().tops.size(), 10u);
    // Cache and memory must agree, because after a restart the cache is the only source of the
    // day's answer.
    EXPECT_EQ(f.dataCached.Value(), f.Current().ToJson());

    // Later the same day: no request, also after a restart (read back from the cache).
    f.client->LoadTopScoreToday(false);
    f.Restart();
    f.client->LoadTopScoreToday(false);
    f.Settle();
    EXPECT_EQ(f.server.Tops().size(), 1u);
    ASSERT_TRUE(f.client->CurrentTopScoreData());
    EXPECT_EQ(f.Current().user->score, 300);

    // The next day asks again.
    f.clock.AddDays(1);
    f.client->LoadTopScoreToday(false);
    f.Settle();
    EXPECT_EQ(f.server.Tops().size(), 2u);
    EXPECT_EQ(f.lastTimeLoadData.Value(), "06.03.2024");
}

TEST(CloudScoreManagerLoadTest, AForcedLoadAsksEvenTodayAndWritesTheLocalTotalOverAHigherOne) {
    ClientFixture f;
    f.CacheToday(Answer(100, 30));
    f.postedScore.SetValue(150);
    // Three different totals show which one is kept: 100 in the cache, 150 local, 200 from the
    // service. A forced load has to end at 150 in the player's row, the country row and the cache.
    // The unforced load in the next test goes the other way and raises the local total to the
    // higher one.
    f.server.AnswerTop(Reply(Answer(200, 25)));
    f.client->LoadTopScoreToday(true);
    f.Settle();
    ASSERT_EQ(f.server.Tops().size(), 1u);
    EXPECT_EQ(f.server.Tops()[0].score, "150");
    ASSERT_TRUE(f.client->CurrentTopScoreData());
    EXPECT_EQ(f.Current().user->score, 150) << "the local total wins on a forced load";
    EXPECT_EQ(f.Current().user_country->score, 150);
    EXPECT_EQ(f.postedScore.Value(), 150);
    EXPECT_EQ(f.lastTimeLoadData.Value(), ClientFixture::kToday);
    const auto cached = TopScoreData::Parse(f.dataCached.Value());
    ASSERT_TRUE(cached);
    EXPECT_EQ(cached->user->score, 150) << "the merged answer is cached";
}

TEST(CloudScoreManagerLoadTest, AnUnforcedLoadOfAFetchedDayRaisesTheLocalTotalToTheServicesAndKeepsTheLists) {
    ClientFixture f;
    TopScoreData cached = Answer(120, 30);
    cached.tops = {Row("B", 50, 2), Row("A", 900, 1)};  // kept unsorted: the merge sorts them
    f.CacheToday(cached);
    f.postedScore.SetValue(100);
    f.client->LoadTopScoreToday(false);
    f.Settle();
    EXPECT_TRUE(f.server.Tops().empty());
    EXPECT_EQ(f.postedScore.Value(), 120);
    ASSERT_TRUE(f.client->CurrentTopScoreData());
    EXPECT_EQ(f.Current().user->score, 120);
    EXPECT_EQ(Names(f.Current().tops), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(Ranks(f.Current().tops), (std::vector<int>{1, 2}));
    // The cached text still lists B before A: the sort touches only the answer in memory, and a
    // raised local total alone causes no write to the cache.
    EXPECT_EQ(f.dataCached.Value(), cached.ToJson()) << "nothing to write back";
}

TEST(CloudScoreManagerLoadTest, ALocalGainMergesIntoTheCachedAnswerWithoutAsking) {
    ClientFixture f;
    f.CacheToday(Answer(100, 30));
    // 112 lies between G1 (120) and G2 (105), so exactly one neighbour changes sides. It is far
    // below the tops, which end at 910.
    f.postedScore.SetValue(112);
    f.client->LoadTopScoreToday(false);
    f.Settle();
    EXPECT_TRUE(f.server.Tops().empty());
    ASSERT_TRUE(f.client->CurrentTopScoreData());
    const TopScoreData& d = f.Current();
    EXPECT_EQ(d.user->score, 112);
    // The neighbours re-split around the new total: G2 (105) and L1 (95) now rank below; ranks kept.
    EXPECT_EQ(Names(d.users_greater), (std::vector<std::string>{"G1"}));
    EXPECT_EQ(Names(d.users_less), (std::vector<std::string>{"G2", "L1", "L2"}));
    EXPECT_EQ(Ranks(d.users_less), (std::vector<int>{29, 31, 32}));
    // The player stays at 30 although G2, now below, still carries 29. Moving neighbours between
    // the lists does not renumber anyone; a new rank is given only on entering a top list, as the
    // next test shows.
    EXPECT_EQ(d.user->rank, 30);
    EXPECT_EQ(TopScoreData::Parse(f.dataCached.Value())->user->score, 112);
}

TEST(CloudScoreManagerLoadTest, APlayerPassingTheLastTopRowEntersAndTheListKeepsItsLength) {
    ClientFixture f;
    TopScoreData d = Answer(40, 15, Tops(10, 131, 9));  // 131 .. 50
    d.tops_country = Tops(3, 100, 10);                  // 100 .. 80, not reached
    f.CacheToday(d);
    // The tops are 131, 122, 113, 104, 95, 86, 77, 68, 59, 50. A total of 60 fits between T8 (68)
    // and T9 (59), which makes the player ninth, moves T9 to tenth and pushes T10 out. The country
    // list ends at 80, so 60 does not reach it.
    f.postedScore.SetValue(60);
    // No Settle is needed: with today's answer in the cache the merge is finished when the call
    // returns.
    f.client->LoadTopScoreToday(false);
    const TopScoreData& out = f.Current();
    ASSERT_EQ(out.tops.size(), 10u);
    EXPECT_EQ(out.tops[8].name, "Me");
    EXPECT_EQ(out.tops[8].score, 60);
    EXPECT_EQ(out.tops[9].name, "T9") << "the former last row (T10, 50) dropped out";
    EXPECT_EQ(Ranks(out.tops), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(out.user->rank, 9);
    EXPECT_EQ(out.tops_country, Tops(3, 100, 10)) << "a list the player does not reach is left alone";
    EXPECT_EQ(out.user_country->rank, 3);

    // Already in the list: the row moves up, nobody drops out.
    f.postedScore.SetValue(125);
    f.client->LoadTopScoreToday(false);
    ASSERT_EQ(f.Current().tops.size(), 10u);
    EXPECT_EQ(f.Current().tops[1].name, "Me");
    EXPECT_EQ(f.Current().user->rank, 2);
    EXPECT_EQ(std::count_if(f.Current().tops.begin(), f.Current().tops.end(),
                            [](const ScoreData& r) { return r.name == "Me"; }),
              1);
}

TEST(CloudScoreManagerLoadTest, WithoutConnectionNothingIsAskedOrChanged) {
    ClientFixture f;
    f.device.SetReachability(Packs::NetworkReachability::NotReachable);
    // Together with the fixture's ten wins this passes the gate, so the missing connection is the
    // one thing left to hold the load back, even a forced one.
    f.postedScore.SetValue(10);
    f.client->LoadTopScoreToday(true);
    f.Settle();
    EXPECT_TRUE(f.server.Tops().empty());
    EXPECT_FALSE(f.isLoadingData.Value());
    EXPECT_FALSE(f.client->CurrentTopScoreData());
}

TEST(CloudScoreManagerLoadTest, ALoadingFlagLeftByAnEndedRunIsCleared) {
    ClientFixture f;
    // The flag is stored, so it can outlive the run that raised it. Constructing the client has to
    // clear it, since no load is called here that would do so.
    f.isLoadingData.SetValue(true);
    f.Restart();
    EXPECT_FALSE(f.isLoadingData.Value());
}

// ---- replies that must not be trusted ------------------------------------------------------------

TEST(CloudScoreManagerLoadTest, BrokenRepliesLeaveTheAnswerAndCacheUntouched) {
    const std::string good = Reply(Answer(100, 30));
    struct Case {
        std::string body;
        int status;
    };
    // The bodies fail in different ways: cut or missing JSON, data absent or of the wrong kind, a
    // score given as text, a missing rank, a numeric name, a score beyond a 32-bit int, an object
    // or plain numbers where rows belong. The body with 2 << 20 spaces is about 2 MiB of valid
    // JSON with an empty list, so a syntax check alone would let it through. The last two carry a
    // good body, so the HTTP status alone has to refuse them.
    const std::vector<Case> cases = {
        {good.substr(0, good.size() / 2), 200},
        {"<html>busy</html>", 200},
        {"", 200},
        {R"({"data":[]})", 200},
        {R"({"status":1})", 200},
        {R"({"data":{"tops":[{"name":"A","country":"US","score":"12","rank":1}]}})", 200},
        {R"({"data":{"tops":[{"name":"A","country":"US","score":12}]}})", 200},
        {R"({"data":{"user":{"name":7,"country":"US","score":12,"rank":1}}})", 200},
        {R"({"data":{"user":{"name":"A","country":"US","score":99999999999,"rank":1}}})", 200},
        {R"({"data":{"tops":{"name":"A"}}})", 200},
        {R"({"data":{"users_less":[1,2,3]}})", 200},
        {R"({"data":{"tops":[)" + std::string(2 << 20, ' ') + "]}}", 200},
        {good, 500},
        {good, 404},
    };
    for (const Case& c : cases) {
        ClientFixture f;
        const TopScoreData before = Answer(100, 30);
        f.CacheToday(before);
        f.lastTimeLoadData.SetValue("04.03.2024");  // yesterday's: today asks the service
        f.postedScore.SetValue(100);
        // Finds yesterday's date and asks the service before the case's body has been set; the
        // forced load below then receives that body. These are the two requests counted
        // afterwards.
        f.client->LoadTopScoreToday(false);
        f.Settle();
        f.server.AnswerTop(c.body, c.status);
        f.client->LoadTopScoreToday(true);
        f.Settle();
        EXPECT_EQ(f.server.Tops().size(), 2u);
        EXPECT_EQ(f.dataCached.Value(), before.ToJson()) << c.body.substr(0, 80);
        // Yesterday's answer stays in the cache but is not taken up as the current one, since
        // neither request brought a usable reply.
        EXPECT_FALSE(f.client->CurrentTopScoreData()) << c.body.substr(0, 80);
        EXPECT_FALSE(f.isLoadingData.Value());
        EXPECT_EQ(f.lastTimeLoadData.Value(), "") << "the next load asks again";
    }
}

TEST(CloudScoreManagerLoadTest, AFailedRequestAfterAGoodOneKeepsTheGoodAnswer) {
    ClientFixture f;
    f.postedScore.SetValue(100);
    f.server.AnswerTop(Reply(Answer(100, 30)));
    f.client->LoadTopScoreToday(true);
    f.Settle();
    // A copy, so that the later comparisons are made against the state before the failures.
    const TopScoreData good = f.Current();
    const std::string cached = f.dataCached.Value();
    f.server.AnswerTop("{\"data\":{\"tops\":[{\"na", 200);
    f.client->LoadTopScoreToday(true);
    f.Settle();
    EXPECT_EQ(f.Current(), good);
    EXPECT_EQ(f.dataCached.Value(), cached);
    // Now the transfer itself fails, rather than the reading of its body. The loading flag must
    // come down on this path too.
    f.server.Stop();
    f.client->LoadTopScoreToday(true);
    f.Settle();
    EXPECT_EQ(f.Current(), good);
    EXPECT_FALSE(f.isLoadingData.Value());
}

// ---- rows around the player ----------------------------------------------------------------------

struct RowsResult {
    std::vector<ScoreData> rows;
    // Index of the player's row, counted from 0. It stays at -1 if the callback is never called.
    int position = -1;
};

// Needs an answer with a user row. The local total is set to that user's score, so the load has no
// gain to merge and the rows come from the answer as given. The callback writes to locals and the
// result is returned at once, so it has to run before GetListGreaterMeAndLess returns.
RowsResult RowsAround(ClientFixture& f, const TopScoreData& answer) {
    f.CacheToday(answer);
    f.postedScore.SetValue(answer.user->score);
    f.client->LoadTopScoreToday(false);
    RowsResult result;
    f.client->GetListGreaterMeAndLess([&](std::vector<ScoreData> rows, int p) {
        result.rows = std::move(rows);
        result.position = p;
    });
    return result;
}

TEST(CloudScoreManagerRowsTest, RankTwentyShowsTopFourTheCloseRowAboveThePlayerAndOneBelow) {
    struct Case {
        int aboveScore;
        bool invented;
    };
    // The player has 300, and the row above is shown only if it is close: leads of 5 and 9 are
    // accepted, leads of 10 and 100 are not. In the latter cases a row named PlayerDrifter takes
    // its place with 302, two above the player, at the same rank 19.
    for (const Case c : {Case{305, false}, Case{309, false}, Case{310, true}, Case{400, true}}) {
        ClientFixture f;
        TopScoreData d;
        d.tops = Tops(10, 1000, 50);  // 1000 .. 550
        d.user = Row("Me", 300, 20);
        d.user_country = Row("Me", 300, 4);
        // The nearest row stands last in this list; Far, at rank 17, must not be the one chosen.
        d.users_greater = {Row("Far", 500, 17), Row("Near", c.aboveScore, 19)};
        d.users_less = {Row("Below", 290, 21), Row("Below2", 280, 22)};
        const RowsResult r = RowsAround(f, d);
        ASSERT_EQ(r.rows.size(), 7u);
        EXPECT_EQ(r.position, 5) << "T1..T4, the row above, then the player";
        std::vector<std::string> names{"T1", "T2",   "T3", "T4", c.invented ? "PlayerDrifter" : "Near",
                                       "Me", "Below"};
        EXPECT_EQ(Names(r.rows), names) << c.aboveScore;
        EXPECT_EQ(Ranks(r.rows), (std::vector<int>{1, 2, 3, 4, 19, 20, 21}));
        EXPECT_EQ(r.rows[4].score, c.invented ? 302 : c.aboveScore);
        if (c.invented) {
            EXPECT_EQ(r.rows[4].country, "US");
        }
        EXPECT_EQ(f.lastTimeLoadData.Value(), c.invented ? "" : ClientFixture::kToday)
            << "an invented row makes the next load ask the service";
    }
}

TEST(CloudScoreManagerRowsTest, RowsBelowComeFromTheTopsThenTheNeighboursBelowAndAreNumberedOnward) {
    ClientFixture f;
    TopScoreData d;
    d.tops = {Row("T1", 900, 1), Row("T2", 800, 2), Row("T3", 700, 3), Row("T4", 600, 4)};
    d.user = Row("Me", 300, 20);
    d.users_greater = {Row("Near", 304, 19)};
    // Below has no known rank (0) and follows the player's 20, so it is shown as 21. With four
    // tops, Near and the player already placed, one row is left of the seven, and Below2 and
    // Below3 do not fit.
    d.users_less = {Row("Below", 290, 0), Row("Below2", 280, 22), Row("Below3", 270, 23)};
    const RowsResult r = RowsAround(f, d);
    EXPECT_EQ(Names(r.rows), (std::vector<std::string>{"T1", "T2", "T3", "T4", "Near", "Me", "Below"}));
    EXPECT_EQ(Ranks(r.rows), (std::vector<int>{1, 2, 3, 4, 19, 20, 21})) << "an unknown rank is numbered";
    EXPECT_EQ(r.position, 5);
    EXPECT_EQ(f.Current().users_less[0].rank, 0) << "building the rows does not change the answer";
}

TEST(CloudScoreManagerRowsTest, AHighRankShowsTheFirstSevenTopRows) {
    ClientFixture f;
    TopScoreData d;
    d.tops = Tops(10, 1000, 50);
    // Third place in these tops scores 1000 - 2 * 50 = 900, so the player's row replaces T3
    // without disturbing the order.
    d.tops[2] = Row("Me", 900, 3);
    d.user = Row("Me", 900, 3);
    const RowsResult r = RowsAround(f, d);
    EXPECT_EQ(Names(r.rows), (std::vector<std::string>{"T1", "T2", "Me", "T4", "T5", "T6", "T7"}));
    EXPECT_EQ(r.position, 2);
    EXPECT_EQ(Ranks(r.rows), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));

    // With fewer than seven tops the list is simply shorter; no rows are made up to fill it.
    ClientFixture few;
    TopScoreData small;
    small.tops = {Row("A", 50, 1), Row("Me", 10, 2)};
    small.user = Row("Me", 10, 2);
    const RowsResult s = RowsAround(few, small);
    EXPECT_EQ(Names(s.rows), (std::vector<std::string>{"A", "Me"}));
    EXPECT_EQ(s.position, 1);
}

TEST(CloudScoreManagerRowsTest, NoAnswerMeansNoCall) {
    ClientFixture f;
    bool called = false;
    // Nothing was loaded, so the callback is skipped and a warning logged. Callers cannot count on
    // being called with an empty list.
    f.client->GetListGreaterMeAndLess([&](std::vector<ScoreData>, int) { called = true; });
    EXPECT_FALSE(called);
    EXPECT_TRUE(f.log.Contains(Packs::LogLevel::Warning, "need a leaderboard answer"));
}

TEST(CloudScoreManagerRowsTest, OnlyTheFirstPlaceMakesTheNextLoadAsk) {
    // Rank 0 is treated like first place, and 2 is the nearest rank that is not. The local total
    // equals the answer's, so there is no gain to merge and the given rank stands, although 2000
    // beats the highest top row.
    for (int rank : {0, 1, 2}) {
        ClientFixture f;
        TopScoreData d = Answer(2000, rank);
        f.CacheToday(d);
        f.postedScore.SetValue(2000);
        f.client->LoadTopScoreToday(false);
        f.client->ForceGetNewDataLaterIfMeIsNo1();
        EXPECT_EQ(f.lastTimeLoadData.Value(), rank <= 1 ? "" : ClientFixture::kToday) << rank;
    }
}

// ---- name and country ----------------------------------------------------------------------------

TEST(CloudScoreManagerUpdateInfoTest, AcceptedWithANewCountryRenamesLocallyAndFetchesAgain) {
    ClientFixture f;
    f.CacheToday(Answer(100, 30));
    f.postedScore.SetValue(100);
    f.client->LoadTopScoreToday(false);
    // Set before UpdateInfo because the follow-up load runs within the same Settle, leaving no
    // later moment to prepare its answer.
    f.server.AnswerTop(Reply(Answer(100, 31)));
    bool ok = false;
    // Starts with a text the client would not send, so the empty message checked below proves that
    // the callback wrote it.
    std::string message = "<none>";
    f.client->UpdateInfo("Zoë 名前", "VN", [&](bool o, const std::string& m) {
        ok = o;
        message = m;
    });
    f.Settle();
    ASSERT_EQ(f.server.Posts().size(), 1u);
    const auto post = f.server.Posts()[0];
    EXPECT_EQ(post.deviceId, "device_abc");
    EXPECT_EQ(post.name, "Zoë 名前");
    EXPECT_EQ(post.countryCode, "VN");
    // With position 0, rfind can match only at the very start of the body, so this checks that
    // device_id is the first field.
    EXPECT_EQ(post.body.rfind("device_id=", 0), 0u) << "fields in order: " << post.body;
    EXPECT_LT(post.body.find("name="), post.body.find("country_code="));
    EXPECT_TRUE(ok);
    EXPECT_EQ(message, "");
    EXPECT_EQ(f.server.Tops().size(), 1u) << "the country changed: a forced load follows";
    const std::string base = f.server.Base();
    EXPECT_TRUE(f.log.Contains("Updated IeUpdateUpdateInfo2: " + base + "/scores/update-info,Zoë 名前 |VN"));
    EXPECT_TRUE(f.log.Contains("Name Form upload complete!"));
    EXPECT_TRUE(f.log.Contains("Updated urlUpdateInfo: Zoë 名前,VN"));
}

TEST(CloudScoreManagerUpdateInfoTest, AcceptedWithTheSameCountryRenamesWithoutFetching) {
    ClientFixture f;
    f.CacheToday(Answer(100, 30));
    f.postedScore.SetValue(100);
    f.client->LoadTopScoreToday(false);
    bool ok = false;
    // US is already the player's country in the cached answer, so only the name changes and no
    // forced load may follow. The new name has to reach both of the player's rows and the cache.
    f.client->UpdateInfo("New", "US", [&](bool o, const std::string&) { ok = o; });
    f.Settle();
    EXPECT_TRUE(ok);
    EXPECT_TRUE(f.server.Tops().empty());
    EXPECT_EQ(f.Current().user->name, "New");
    EXPECT_EQ(f.Current().user_country->name, "New");
    EXPECT_EQ(TopScoreData::Parse(f.dataCached.Value())->user->name, "New");
}

TEST(CloudScoreManagerUpdateInfoTest, RefusalsAndTransferFailuresReportTheirTexts) {
    struct Case {
        std::string reply;
        bool stopServer;
        std::string message;
        std::string logLine;
    };
    // A refusal passes on the service's message, not its error field. Status "1" as text does not
    // count as the number 1, so that reply is refused too. A reply that is not JSON gives an empty
    // message, while a failed transfer gives the client's own fixed text and another log line.
    const std::vector<Case> cases = {
        {R"({"status":0,"message":"name too long","error":"bad_name"})", false, "name too long",
         "Updated urlUpdateInfo: N,US -> name too long"},
        {R"({"status":"1","message":"x"})", false, "x", "Updated urlUpdateInfo: N,US -> x"},
        {"not json", false, "", "Updated urlUpdateInfo: N,US -> "},
        {"", true, "Some thing wrong. Please try again later!", "Updated InfoERR: N,US -> "},
    };
    for (const Case& c : cases) {
        ClientFixture f;
        f.CacheToday(Answer(100, 30));
        f.postedScore.SetValue(100);
        f.client->LoadTopScoreToday(false);
        f.server.AnswerUpdate(c.reply);
        // Stopped only now; the load above came from the cache and did not need the server.
        if (c.stopServer) f.server.Stop();
        // ok starts as true so that the check for false shows the callback really set it.
        bool called = false, ok = true;
        std::string message;
        f.client->UpdateInfo("N", "US", [&](bool o, const std::string& m) {
            called = true;
            ok = o;
            message = m;
        });
        f.Settle();
        ASSERT_TRUE(called) << c.reply;
        EXPECT_FALSE(ok);
        EXPECT_EQ(message, c.message);
        EXPECT_TRUE(f.log.Contains(c.logLine)) << c.logLine;
        if (c.stopServer) {
            EXPECT_TRUE(f.log.Contains("IeUpdateUpdateInfo_Response: "));
        }
        EXPECT_EQ(f.Current().user->name, "Me") << "a refused name is not taken";
    }
}

TEST(CloudScoreManagerUpdateInfoTest, AStoppedOrReplacedTaskNeverCallsBack) {
    ClientFixture f;
    int first = 0, second = 0;
    f.client->UpdateInfo("A", "US", [&](bool, const std::string&) { ++first; });
    // Replaces the task before its answer is handled. The first post is still sent, which is why
    // three posts are expected below, but its callback must stay silent.
    f.client->UpdateInfo("B", "US", [&](bool, const std::string&) { ++second; });
    EXPECT_TRUE(f.client->IsUpdatingInfo());
    f.Settle();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    f.client->UpdateInfo("C", "US", [&](bool, const std::string&) { ++first; });
    f.client->StopUpdateInfoCoroutine();
    EXPECT_FALSE(f.client->IsUpdatingInfo());
    // The third request was sent before the stop: its answer comes, and must find no one to call.
    ASSERT_TRUE(PipeworkTest::WaitUntil([&] { return f.server.Posts().size() == 3; }));
    // Settling once the third post has reached the server gives its late answer the chance to come
    // in. Checking the counter right after the stop would not show that the answer is ignored.
    f.Settle();
    EXPECT_EQ(first, 0);
}

}  // namespace
}  // namespace GameComponents
