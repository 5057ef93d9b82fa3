// One suite for both stores: every test runs against SQLite and Redis (a redis-server started by the
// test on a free loopback port), and each reply is compared with the brute-force ReferenceBoard.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <random>

#include "redis_score_store.h"
#include "reference_board.h"
#include "sqlite_score_store.h"
#include "test_processes.h"

namespace GameComponents::Testing {
namespace {

// Both TempDir and RedisMaker draw from this counter, so no folder name or key prefix made by them
// repeats within one run. Either use may see gaps in the numbers; uniqueness is the one thing they
// need.
std::atomic<int> gCounter{0};

std::filesystem::path TempDir() {
    // The process id separates test programs running at the same time, and the counter separates
    // the calls within one program.
    auto dir = std::filesystem::temp_directory_path() /
               ("pw-scores-" + std::to_string(::getpid()) + "-" + std::to_string(gCounter++));
    std::filesystem::create_directories(dir);
    return dir;
}

// One redis-server for the whole test program; each test uses keys of its own prefix.
RedisTestServer* SharedRedis(std::string& why) {
    // Both statics outlive the single test. The first caller starts the server, later callers get
    // the same pointer, and the destructor stops the process when the program ends. Callers never
    // own the pointer.
    static std::unique_ptr<RedisTestServer> server;
    static std::string failure;
    // A failure is remembered as well as a success. Once the text is set, later calls return null
    // with the same reason instead of going through all the start attempts again.
    if (!server && failure.empty()) {
        if (!RedisTestServer::Installed()) {
            failure = "redis-server is not installed (tools/bootstrap.sh server installs it)";
        } else {
            auto s = std::make_unique<RedisTestServer>();
            if (s->Start(failure)) server = std::move(s);
        }
    }
    why = failure;
    return server.get();
}

// The makers share one static signature, which is all the fixture needs from its template
// argument. A null store with skip set means the environment lacks something; a null store without
// it is a test failure.
struct SqliteMaker {
    static std::unique_ptr<IScoreStore> Make(std::filesystem::path& dir, bool& skip, std::string& why) {
        skip = false;
        dir = TempDir();
        return SqliteScoreStore::Open((dir / "scores.db").string(), why);
    }
};

// Leaves the directory argument untouched, so dir_ stays empty and TearDown has no folder to
// remove.
struct RedisMaker {
    static std::unique_ptr<IScoreStore> Make(std::filesystem::path&, bool& skip, std::string& why) {
        RedisTestServer* redis = SharedRedis(why);
        // A missing redis-server skips the test, but one that is installed and does not start must
        // fail it. Null from SharedRedis alone cannot tell these two cases apart.
        skip = !RedisTestServer::Installed();
        if (!redis) return nullptr;
        // All tests talk to the same server and none clears it, so the numbered prefix is what
        // keeps players of an earlier test out of this one's ranks.
        return RedisScoreStore::Open("127.0.0.1", redis->port(), "t" + std::to_string(gCounter++) + ":", why);
    }
};

template <class Maker>
class ScoreStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        bool skip = false;
        std::string why;
        store_ = Maker::Make(dir_, skip, why);
        // The skip has to be tested before the assertion, which would otherwise report a machine
        // without Redis as a failure.
        if (!store_ && skip) GTEST_SKIP() << why;
        ASSERT_TRUE(store_) << why;
    }
    void TearDown() override {
        // The store is released first so that the database file is closed before its folder is
        // deleted.
        store_.reset();
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
    }

    // Talks to the store alone and leaves the reference board unchanged. A failed request is
    // recorded and gives an empty reply, so the caller can go on without touching an empty
    // optional.
    TopScoreReply Submit(const std::string& id, int64_t score) {
        std::string error;
        auto reply = store_->SubmitScore(id, score, sizes_, defaults_, error);
        EXPECT_TRUE(reply) << error;
        return reply.value_or(TopScoreReply{});
    }
    // Changes the store and the board together. If one of them missed an update, later comparisons
    // would differ in names and country ranks.
    void UpdateInfo(const std::string& id, const std::string& name, const std::string& country) {
        std::string error;
        EXPECT_TRUE(store_->UpdateInfo(id, name, country, defaults_, error)) << error;
        board_.UpdateInfo(id, name, country, defaults_);
    }
    // Submits to the store and to the reference board and compares the replies.
    void SubmitAndCompare(const std::string& id, int64_t score) {
        // The board receives the request too, so both sides have seen the same history. The
        // assertion below leaves just this helper; a caller that must stop on a mismatch has to
        // check for it.
        const auto expected = board_.Submit(id, score, sizes_, defaults_);
        const auto got = Submit(id, score);
        ASSERT_EQ(got, expected) << "device " << id << " score " << score;
    }

    std::filesystem::path dir_;
    std::unique_ptr<IScoreStore> store_;
    // The same sizes go to the store and to the board, so a test may change them before its first
    // request and the comparison still holds.
    ListSizes sizes_{5, 4, 3, 3};
    NewPlayerDefaults defaults_;
    ReferenceBoard board_;
};

using Stores = ::testing::Types<SqliteMaker, RedisMaker>;
// Gives the typed tests readable names in place of type indexes. Whatever is not SqliteMaker is
// called Redis, so a further store would need a branch of its own.
class StoreNames {
  public:
    template <class T>
    static std::string GetName(int) {
        return std::is_same_v<T, SqliteMaker> ? "Sqlite" : "Redis";
    }
};
TYPED_TEST_SUITE(ScoreStoreTest, Stores, StoreNames);

// The same seed gives the same players on every run, because the output of mt19937 is fixed by the
// C++ standard. Scores cover 0 to maxScore inclusive.
std::vector<SeedPlayer> SyntheticPlayers(int count, int maxScore, uint32_t seed) {
    std::mt19937 rng(seed);
    const char* countries[] = {"US", "VN", "DE", "JP"};
    std::vector<SeedPlayer> players;
    for (int i = 0; i < count; ++i) {
        // Counting from 1000 keeps the ids equally long for up to 9000 players, so their text
        // order is also their numeric order. The braces evaluate from left to right, so the
        // country is drawn before the score.
        players.push_back({"seeddev" + std::to_string(1000 + i), "Seed" + std::to_string(i),
                           countries[rng() % 4], static_cast<int64_t>(rng() % (maxScore + 1))});
    }
    return players;
}

TYPED_TEST(ScoreStoreTest, RanksAndNeighboursOfSeededPlayersMatchBruteForce) {
    // Scores 0..40 over 400 players: many ties, so shared ranks and the tie order both matter.
    const auto players = SyntheticPlayers(400, 40, 7);
    std::string error;
    ASSERT_TRUE(this->store_->Seed(players, error)) << error;
    this->board_.Seed(players);
    std::string countError;
    EXPECT_EQ(this->store_->PlayerCount(countError).value_or(-1), 400) << countError;
    // The best, the worst and players in between, each asking with their current score or more.
    for (size_t i = 0; i < players.size(); i += 23) {
        this->SubmitAndCompare(players[i].deviceId, players[i].score);
        // The index is a multiple of 3 for 0, 69, 138 and so on; those players gain 5 points and
        // move up. For the others this repeats the request, which must not change anything.
        this->SubmitAndCompare(players[i].deviceId, players[i].score + (i % 3 == 0 ? 5 : 0));
    }
    // Looks at the seeded scores, not at the raises made in the loop. Among equal scores
    // max_element returns the first.
    const auto top = std::max_element(players.begin(), players.end(),
                                      [](const auto& a, const auto& b) { return a.score < b.score; });
    this->SubmitAndCompare(top->deviceId, top->score);
    this->SubmitAndCompare("brandnewplayer", 0);  // joins last, with no one below
}

TYPED_TEST(ScoreStoreTest, RandomRequestSequenceMatchesBruteForce) {
    std::mt19937 rng(11);
    const char* countries[] = {"US", "VN", "DE"};
    for (int step = 0; step < 400; ++step) {
        // Forty ids over 400 steps bring each player back about ten times on average, so requests
        // meet new players as well as existing ones, and a player may first appear through either
        // kind of request.
        const std::string id = "device" + std::to_string(rng() % 40);
        if (rng() % 5 == 0) {
            this->UpdateInfo(id, "Name" + std::to_string(rng() % 100), countries[rng() % 3]);
        } else {
            this->SubmitAndCompare(id, static_cast<int64_t>(rng() % 60));
            // Without this return, one wrong reply would be followed by a failure for nearly each
            // later step, hiding the first one.
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
}

TYPED_TEST(ScoreStoreTest, ScoreNeverGoesDownAndNewPlayersGetNumberedDefaultNames) {
    auto first = this->Submit("playerone", 100);
    EXPECT_EQ(first.user, (ScoreRow{"Player1", "US", 100, 1}));
    // A lower score is accepted without an error and the reply carries the stored 100. The
    // repeated request also uses up no default name, as the next new player is Player2.
    auto lower = this->Submit("playerone", 40);
    EXPECT_EQ(lower.user.score, 100);
    auto second = this->Submit("playertwo", 0);
    EXPECT_EQ(second.user, (ScoreRow{"Player2", "US", 0, 2}));
    auto higher = this->Submit("playerone", 150);
    EXPECT_EQ(higher.user.score, 150);
}

TYPED_TEST(ScoreStoreTest, EqualScoresShareTheBetterRank) {
    this->Submit("aaaaaa", 50);
    this->Submit("bbbbbb", 50);
    this->Submit("cccccc", 70);
    const auto r = this->Submit("dddddd", 10);
    // A rank is one plus the number of strictly better scores: 70, 50, 50, 10 give 1, 2, 2, 4.
    // Default names follow the order of joining, so Player2 below is bbbbbb.
    ASSERT_EQ(r.tops.size(), 4u);
    EXPECT_EQ(r.tops[0].rank, 1);
    EXPECT_EQ(r.tops[1].rank, 2);
    EXPECT_EQ(r.tops[2].rank, 2);
    EXPECT_EQ(r.tops[3].rank, 4);
    // Within a tie the larger device id comes first, in both stores.
    EXPECT_EQ(r.tops[1].name, "Player2");
    EXPECT_EQ(r.user.rank, 4);
}

TYPED_TEST(ScoreStoreTest, UpdateInfoMovesThePlayerToTheNewCountryRanking) {
    this->Submit("usplayer1", 30);
    this->Submit("usplayer2", 20);
    this->UpdateInfo("usplayer1", "Minh", "VN");
    // Sending the unchanged score is a way to read the current ranks. With 30 points gone to VN,
    // the 20 points now lead the US list.
    const auto r = this->Submit("usplayer2", 20);
    EXPECT_EQ(r.user_country.rank, 1);  // the better player left the US ranking
    ASSERT_EQ(r.tops_country.size(), 1u);
    EXPECT_EQ(r.tops_country[0].country, "US");
    // A score of 0 cannot raise anything, so the 30 in the reply shows that the move kept the
    // player's score.
    const auto vn = this->Submit("usplayer1", 0);
    EXPECT_EQ(vn.user, (ScoreRow{"Minh", "VN", 30, 1}));
    EXPECT_EQ(vn.user_country, (ScoreRow{"Minh", "VN", 30, 1}));
    ASSERT_EQ(vn.tops_country.size(), 1u);
    EXPECT_EQ(vn.tops_country[0].name, "Minh");
}

TYPED_TEST(ScoreStoreTest, UpdateInfoOfAnUnknownPlayerCreatesThemWithNoScore) {
    this->UpdateInfo("earlybird", "Early", "DE");
    // The name Early instead of a numbered default shows that the submit found the existing player
    // and did not create another.
    const auto r = this->Submit("earlybird", 0);
    EXPECT_EQ(r.user, (ScoreRow{"Early", "DE", 0, 1}));
}

TYPED_TEST(ScoreStoreTest, NamesAreStoredAndReturnedLiterally) {
    // Quotes, markup, multi-byte characters, a backslash, format marks and a command-like text
    // must all come back byte for byte, whichever store holds them.
    const std::vector<std::string> names = {"'; DROP TABLE players; --", "<b>\"x\"</b>", "Zoë 😀", "a\\b%s{0}",
                                            "KEYS *"};
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string id = "literal" + std::to_string(i);
        this->UpdateInfo(id, names[i], "FR");
        EXPECT_EQ(this->Submit(id, 1).user.name, names[i]);
    }
}

TYPED_TEST(ScoreStoreTest, EmptyListSizesGiveEmptyLists) {
    // Ranks must not depend on the lists: with nothing listed, 3 points behind 5 still give rank
    // 2.
    this->sizes_ = {0, 0, 0, 0};
    this->Submit("someone1", 5);
    const auto r = this->Submit("someone2", 3);
    EXPECT_TRUE(r.tops.empty() && r.tops_country.empty() && r.users_greater.empty() && r.users_less.empty());
    EXPECT_EQ(r.user.rank, 2);
}

TEST(ScoreStoresTogether, SameRequestsGiveIdenticalRepliesFromBothStores) {
    std::string why;
    RedisTestServer* redis = SharedRedis(why);
    if (!redis && !RedisTestServer::Installed()) GTEST_SKIP() << why;
    ASSERT_TRUE(redis) << why;
    const auto dir = TempDir();
    auto sqlite = SqliteScoreStore::Open((dir / "scores.db").string(), why);
    ASSERT_TRUE(sqlite) << why;
    // A prefix unlike the numbered ones of the fixture keeps this test's players apart on the
    // shared server.
    auto redisStore = RedisScoreStore::Open("127.0.0.1", redis->port(), "same:", why);
    ASSERT_TRUE(redisStore) << why;
    const auto seeded = SyntheticPlayers(150, 30, 3);
    ASSERT_TRUE(sqlite->Seed(seeded, why)) << why;
    ASSERT_TRUE(redisStore->Seed(seeded, why)) << why;

    const ListSizes sizes{10, 10, 5, 5};
    const NewPlayerDefaults defaults;
    std::mt19937 rng(5);
    const char* countries[] = {"US", "VN", "DE", "JP", "BR"};
    int compared = 0;
    for (int step = 0; step < 300; ++step) {
        // About half of the requests go to seeded players and half to fresh0 to fresh29, which do
        // not exist until their first request.
        const std::string id =
            rng() % 2 ? seeded[rng() % seeded.size()].deviceId : "fresh" + std::to_string(rng() % 30);
        if (rng() % 6 == 0) {
            const std::string name = "N" + std::to_string(rng() % 50), country = countries[rng() % 5];
            ASSERT_TRUE(sqlite->UpdateInfo(id, name, country, defaults, why)) << why;
            ASSERT_TRUE(redisStore->UpdateInfo(id, name, country, defaults, why)) << why;
            // An update has no reply to compare. A difference it causes shows up in the replies of
            // later steps, so it is not counted.
            continue;
        }
        const int64_t score = static_cast<int64_t>(rng() % 40);
        const auto a = sqlite->SubmitScore(id, score, sizes, defaults, why);
        ASSERT_TRUE(a) << why;
        const auto b = redisStore->SubmitScore(id, score, sizes, defaults, why);
        ASSERT_TRUE(b) << why;
        ASSERT_EQ(*a, *b) << "step " << step << " device " << id;
        ++compared;
    }
    // About five sixths of 300 steps, near 250, should be comparisons. The bound catches a change
    // that would let the loop pass while comparing little.
    EXPECT_GT(compared, 200);
    std::filesystem::remove_all(dir);
}

TEST(SqliteScoreStore, KeepsScoresAcrossReopening) {
    const auto dir = TempDir();
    const auto path = (dir / "scores.db").string();
    // The inner block destroys the first store before the second one opens the file, so the 77
    // read afterwards must come from disk.
    std::string error;
    {
        auto store = SqliteScoreStore::Open(path, error);
        ASSERT_TRUE(store) << error;
        ASSERT_TRUE(store->SubmitScore("keepme", 77, {}, {}, error)) << error;
    }
    auto store = SqliteScoreStore::Open(path, error);
    ASSERT_TRUE(store) << error;
    const auto r = store->SubmitScore("keepme", 0, {}, {}, error);
    ASSERT_TRUE(r) << error;
    EXPECT_EQ(r->user.score, 77);
    std::filesystem::remove_all(dir);
}

TEST(SqliteScoreStore, UnusableFileIsReportedNotThrown) {
    std::string error;
    // SQLite creates a missing file but not a missing folder, so opening has to fail here.
    EXPECT_FALSE(SqliteScoreStore::Open("/nonexistent-folder/x/scores.db", error));
    EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
}

TEST(RedisScoreStore, UnreachableServerIsReported) {
    std::string error;
    // The port was released again before it is returned, so normally nothing listens there and the
    // connection is refused.
    EXPECT_FALSE(RedisScoreStore::Open("127.0.0.1", FreeLoopbackPort(), "x:", error));
    EXPECT_NE(error.find("cannot reach redis"), std::string::npos) << error;
}

}  // namespace
}  // namespace GameComponents::Testing

namespace GameComponents::Testing {
namespace {

TEST(RedisScoreStore, CachedTopListsAreSharedUntilTheyExpireWhilePlayerRowsStayCurrent) {
    std::string why;
    RedisTestServer* redis = SharedRedis(why);
    if (!redis && !RedisTestServer::Installed()) GTEST_SKIP() << why;
    ASSERT_TRUE(redis) << why;
    // The last argument keeps cached lists alive throughout the test. The typed tests open the
    // store without it and expect lists that are current at each request.
    auto store = RedisScoreStore::Open("127.0.0.1", redis->port(), "cache:", why, 3600000);
    ASSERT_TRUE(store) << why;
    const ListSizes sizes{5, 5, 5, 5};
    ASSERT_TRUE(store->SubmitScore("firstone", 10, sizes, {}, why)) << why;
    // The second player overtakes with 20 against 10. Rank and neighbours already show this, while
    // the top list still holds the one row cached by the first request.
    const auto r = store->SubmitScore("secondone", 20, sizes, {}, why);
    ASSERT_TRUE(r) << why;
    EXPECT_EQ(r->user.rank, 1);
    EXPECT_EQ(r->users_less.size(), 1u);
    ASSERT_EQ(r->tops.size(), 1u) << "the cached list from the first request";
    EXPECT_EQ(r->tops[0].score, 10);
    // Other list sizes do not reuse the cached lists.
    const auto other = store->SubmitScore("secondone", 20, {3, 3, 3, 3}, {}, why);
    ASSERT_TRUE(other) << why;
    EXPECT_EQ(other->tops.size(), 2u);
}

}  // namespace
}  // namespace GameComponents::Testing
