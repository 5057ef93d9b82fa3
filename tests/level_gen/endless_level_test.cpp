// Endless level codes, the levels they name, and the workers that make them ahead of play.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "level_data/level_data.h"
#include "level_gen/endless_level_code.h"
#include "level_gen/endless_level_maker.h"
#include "level_gen/endless_level_queue.h"
#include "wait_until.h"

namespace GameComponents {
namespace {

TEST(EndlessLevelCodeTest, CodesRoundTripAcrossKindsSizesAndSeeds) {
    const EndlessLevelCode codes[] = {
        {GridKind::Square, 5, 0},        {GridKind::Square, 7, 35},        {GridKind::Square, 15, 36},
        {GridKind::Hexa, 9, 123456789u}, {GridKind::Hexa, 15, UINT32_MAX}, {GridKind::Hexa, 10, 1295},
    };
    for (const EndlessLevelCode& code : codes) {
        const std::string text = code.ToString();
        std::string error;
        const auto back = EndlessLevelCode::Parse(text, error);
        ASSERT_TRUE(back.has_value()) << text << ": " << error;
        EXPECT_EQ(*back, code) << text;
        EXPECT_LE(text.size(), 11u) << "short enough to type: " << text;
    }
    EXPECT_EQ((EndlessLevelCode{GridKind::Square, 7, 35}).ToString(), "S7-Z");
    EXPECT_EQ((EndlessLevelCode{GridKind::Hexa, 12, 36}).ToString(), "H12-10");
    std::string error;
    EXPECT_EQ(EndlessLevelCode::Parse("h12-1a", error), (EndlessLevelCode{GridKind::Hexa, 12, 46}))
        << "letters in either case";
}

TEST(EndlessLevelCodeTest, RefusesTextThatIsNotACode) {
    const char* bad[] = {
        "",      "X7-1",  "S-1",    "S7",          "S7-",  "S4-1",  "S16-1", "S007-1",
        "S7-1!", "S7- 1", "S7-1-2", "S7-1ZZZZZZZ", "SA-1", "S 7-1", "7-S1",  "S7-+1",
    };
    for (const char* text : bad) {
        std::string error;
        EXPECT_FALSE(EndlessLevelCode::Parse(text, error).has_value()) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    std::string error;
    EXPECT_FALSE(EndlessLevelCode::Parse("S7-1Z141Z4", error).has_value())
        << "2^32 is one past the last seed";
    EXPECT_TRUE(EndlessLevelCode::Parse("S7-1Z141Z3", error).has_value()) << "2^32 - 1 is the last seed";
}

TEST(EndlessLevelMakerTest, TheSameCodeGivesTheSameLevelNamedByItsCode) {
    const EndlessLevelCode code{GridKind::Square, 7, 4242};
    const auto made = EndlessLevelMaker::MakeFrom(code);
    ASSERT_TRUE(made.has_value());
    // Reopened from made->code, not from the code passed in: the level is named by the seed it
    // came from, which is the one that has to give it again.
    const auto again = EndlessLevelMaker::Make(made->code);
    ASSERT_TRUE(again.has_value()) << "the code handed out opens its level";
    EXPECT_EQ(made->level.id, made->code.ToString());
    EXPECT_EQ(again->id, made->level.id);
    EXPECT_EQ(again->col, 7);
    EXPECT_EQ(again->row, 7);
    // An assertion that stops the test, because the loop below indexes both lists by the same i.
    ASSERT_EQ(again->cells.size(), made->level.cells.size());
    for (std::size_t i = 0; i < again->cells.size(); ++i) {
        EXPECT_EQ(again->cells[i].id, made->level.cells[i].id);
        EXPECT_EQ(again->cells[i].idColor0, made->level.cells[i].idColor0);
        EXPECT_EQ(again->cells[i].activeDot, made->level.cells[i].activeDot);
        EXPECT_EQ(again->cells[i].edgesLock, made->level.cells[i].edgesLock);
    }
    EXPECT_EQ(again->idLineColors, made->level.idLineColors);

    // One past the seed that made the first level, not 4243: had the first search moved on to a
    // later seed, a start at 4243 could end at that same level.
    const auto other = EndlessLevelMaker::MakeFrom({GridKind::Square, 7, made->code.seed + 1});
    ASSERT_TRUE(other.has_value());
    bool differs = other->level.idLineColors != made->level.idLineColors;
    // Both boards are 7 by 7, so one index serves both. A single cell of another colour is enough,
    // and the loop ends there.
    for (std::size_t i = 0; !differs && i < other->level.cells.size(); ++i) {
        differs = other->level.cells[i].idColor0 != made->level.cells[i].idColor0;
    }
    EXPECT_TRUE(differs) << "another seed, another level";
}

// A digest of what a player sees of a level: every cell's colour, dot and walls, and the colours.
uint64_t Digest(const GameComponents::LevelData& level) {
    uint64_t h = 1469598103934665603ull;
    // Exclusive-or and then multiply, so the order of the values counts as well as the values.
    // Unsigned arithmetic wraps modulo 2^64, and a negative value converts to the same bits
    // whether long has 32 or 64. Another constant, another order or one more field mixed in
    // changes the stored digests even though the levels stay the same.
    auto mix = [&h](long v) { h = (h ^ static_cast<uint64_t>(v)) * 1099511628211ull; };
    for (const auto& cell : level.cells) {
        mix(cell.id);
        mix(cell.idColor0);
        mix(cell.activeDot);
        for (const bool wall : cell.edgesLock) mix(wall);
    }
    for (const int color : level.idLineColors) mix(color);
    return h;
}

TEST(EndlessLevelMakerTest, ACodeOpensTheLevelItOpenedInEarlierVersions) {
    // Codes are shared between players, who may run other versions of the game: a change to the
    // generator or its solvers that gives any code another level breaks every code handed out.
    // These digests are of the levels these codes open as this is written; moving one must be a
    // decision taken knowingly, never a side effect.
    struct Case {
        EndlessLevelCode code;
        uint64_t digest;
    };
    const Case cases[] = {
        {{GridKind::Square, 5, 11}, 0x9e855311f23209f5ull},
        {{GridKind::Square, 8, 12}, 0xd3e175afc5b6ba8cull},
        {{GridKind::Square, 10, 13}, 0x7d5c957a2b109ce1ull},
        {{GridKind::Hexa, 6, 14}, 0x8d007ba0c4835a0aull},
        {{GridKind::Hexa, 9, 15}, 0xb25294454c83fd9dull},
    };
    for (const Case& c : cases) {
        const auto level = EndlessLevelMaker::Make(c.code);
        ASSERT_TRUE(level.has_value()) << c.code.ToString();
        EXPECT_EQ(Digest(*level), c.digest) << c.code.ToString() << " opens another level than before";
    }
}

// On square boards the wall count is pinned at both ends, 0 at size 9 and 30 at size 15; for large
// hexagonal boards it need only be above 0. Sizes 4 and 16 lie just outside the range. Make has to
// refuse them itself, because a code built directly as a struct has not been through Parse.
TEST(EndlessLevelMakerTest, LargeBoardsGetTheWallsTheyNeedAndSizesOutsideTheRangeNothing) {
    EXPECT_EQ(EndlessLevelMaker::OptionsFor(GridKind::Square, 9).walls, 0);
    EXPECT_EQ(EndlessLevelMaker::OptionsFor(GridKind::Square, 15).walls, 30);
    EXPECT_EQ(EndlessLevelMaker::OptionsFor(GridKind::Hexa, 11).walls, 0);
    EXPECT_GT(EndlessLevelMaker::OptionsFor(GridKind::Hexa, 13).walls, 0);
    EXPECT_FALSE(EndlessLevelMaker::Make({GridKind::Square, 4, 1}).has_value());
    EXPECT_FALSE(EndlessLevelMaker::Make({GridKind::Square, 16, 1}).has_value());
}

TEST(EndlessLevelQueueTest, MakesTheLevelAskedForLastOnItsWorker) {
    EndlessLevelQueue queue;
    EXPECT_FALSE(queue.TakeReady().has_value()) << "nothing asked for";
    queue.Request({GridKind::Hexa, 5, 77});
    queue.Request({GridKind::Square, 6, 99});
    std::optional<EndlessLevel> level;
    bool failed = false;
    // Waits for the worker (correctness does not depend on its speed; the bound only catches a hang).
    ASSERT_TRUE(PipeworkTest::WaitUntil([&] { return (level = queue.TakeReady(&failed)) || failed; }));
    ASSERT_TRUE(level.has_value());
    EXPECT_EQ(level->code.kind, GridKind::Square) << "the later request replaces the earlier";
    EXPECT_EQ(level->code.size, 6);
    const auto direct = EndlessLevelMaker::Make(level->code);
    ASSERT_TRUE(direct.has_value());
    EXPECT_EQ(direct->idLineColors, level->level.idLineColors);
    EXPECT_FALSE(queue.TakeReady().has_value()) << "handed over once";
    EXPECT_FALSE(queue.Busy());
}

// A maker for the queue tests: the level of code `slow` is only given up on, once cancelled (or
// after a minute, which a test would report as not cancelled); any other code gives a level at once.
struct CancellableMaker {
    // Compared as a whole, so a code differing in kind, size or seed takes the quick way.
    EndlessLevelCode slow;
    std::atomic<bool> started{false};
    std::atomic<bool> sawCancel{false};

    EndlessLevelQueue::Maker Get() {
        return [this](const EndlessLevelCode& from, int,
                      const std::atomic<bool>& cancel) -> std::optional<EndlessLevel> {
            if (!(from == slow)) return EndlessLevel{from, {}};
            started = true;
            PipeworkTest::WaitUntil([&] { return cancel.load(); }, std::chrono::minutes(1));
            sawCancel = cancel.load();
            return std::nullopt;
        };
    }
    void WaitStarted() const {
        ASSERT_TRUE(PipeworkTest::WaitUntil([this] { return started.load(); })) << "the maker never ran";
    }
};

TEST(EndlessLevelQueueTest, ANewRequestCancelsTheLevelBeingMade) {
    CancellableMaker maker{{GridKind::Square, 15, 1}};
    EndlessLevelQueue queue(maker.Get());
    queue.Request(maker.slow);
    maker.WaitStarted();
    queue.Request({GridKind::Square, 5, 2});
    std::optional<EndlessLevel> level;
    bool failed = false;
    ASSERT_TRUE(PipeworkTest::WaitUntil([&] { return (level = queue.TakeReady(&failed)) || failed; }));
    ASSERT_TRUE(level.has_value()) << "the cancelled level must not count as the new one failing";
    EXPECT_EQ(level->code, (EndlessLevelCode{GridKind::Square, 5, 2}));
    EXPECT_TRUE(maker.sawCancel) << "the player chose another board: the level being made was wanted no more";
}

TEST(EndlessLevelQueueTest, GoingCancelsTheLevelBeingMade) {
    CancellableMaker maker{{GridKind::Hexa, 15, 1}};
    {
        // The inner block destroys the queue before the check. The check holds only if the
        // destructor both cancels the call and waits for it to end, since sawCancel is written on
        // the worker just before the maker returns.
        EndlessLevelQueue queue(maker.Get());
        queue.Request(maker.slow);
        maker.WaitStarted();
    }
    EXPECT_TRUE(maker.sawCancel) << "quitting must not wait for a level nobody will play";
}

// A maker for the racing tests: it notes each call's seed and tries; the code `winner` gives a level
// at once, `failing` codes give none at once, and any other code waits until cancelled (at most a
// minute, which a test reports as not cancelled) and then gives a level only if `lateLevel`.
struct RaceMaker {
    // This and the settings below are filled in before the request and merely read by the workers,
    // so they need no lock.
    uint32_t winner = 0;
    std::set<uint32_t> failing;
    bool lateLevel = false;
    // The winner waits until this many `failing` codes have been given up on, and this many calls
    // have begun.
    int winnerAfterFailures = 0;
    // Both this and the failure count must be within reach of the racers a test starts: the
    // winner's wait has no time limit and does not look at cancel.
    size_t winnerAfterCalls = 0;
    // Guards calls, which several workers append to at once. The counters below are atomic and do
    // without it.
    std::mutex mutex;
    std::vector<std::pair<uint32_t, int>> calls;
    std::atomic<int> failures{0};
    std::atomic<int> slowDone{0};
    std::atomic<int> slowSawCancel{0};

    EndlessLevelQueue::Maker Get() {
        return [this](const EndlessLevelCode& from, int tries,
                      const std::atomic<bool>& cancel) -> std::optional<EndlessLevel> {
            {
                std::lock_guard lock(mutex);
                calls.emplace_back(from.seed, tries);
            }
            if (failing.count(from.seed)) {
                ++failures;
                return std::nullopt;
            }
            if (from.seed == winner) {
                PipeworkTest::WaitUntil(
                    [&] { return failures >= winnerAfterFailures && CallCount() >= winnerAfterCalls; });
                return EndlessLevel{from, {}};
            }
            PipeworkTest::WaitUntil([&] { return cancel.load(); }, std::chrono::minutes(1));
            if (cancel) ++slowSawCancel;
            ++slowDone;
            return lateLevel ? std::optional<EndlessLevel>(EndlessLevel{from, {}}) : std::nullopt;
        };
    }
    size_t CallCount() {
        std::lock_guard lock(mutex);
        return calls.size();
    }
    std::set<std::pair<uint32_t, int>> Calls() {
        std::lock_guard lock(mutex);
        return {calls.begin(), calls.end()};
    }
};

std::optional<EndlessLevel> WaitForLevel(EndlessLevelQueue& queue, bool& failed) {
    std::optional<EndlessLevel> level;
    failed = false;
    PipeworkTest::WaitUntil([&] { return (level = queue.TakeReady(&failed)) || failed; });
    return level;
}

TEST(EndlessLevelQueueTest, RacersTakeSeedsOfTheirOwnAndTheFirstLevelMadeIsHandedOver) {
    const struct {
        uint32_t from;
        int tries;
        int racers;
        std::set<std::pair<uint32_t, int>> calls;  // racer 1 wins
    } cases[] = {
        {100, 5, 3, {{100, 5}, {105, 5}, {110, 5}}},
        {UINT32_MAX - 1, 4, 2, {{UINT32_MAX - 1, 4}, {2, 4}}},  // seeds wrap around
    };
    for (const auto& c : cases) {
        RaceMaker maker;
        maker.winner = static_cast<uint32_t>(c.from + static_cast<uint32_t>(c.tries));
        maker.winnerAfterCalls = static_cast<size_t>(c.racers);  // every racer under way
        EndlessLevelQueue queue(maker.Get(), c.racers);
        ASSERT_EQ(queue.Racers(), c.racers);
        queue.Request({GridKind::Hexa, 11, c.from}, c.tries);
        bool failed = false;
        const std::optional<EndlessLevel> level = WaitForLevel(queue, failed);
        ASSERT_TRUE(level.has_value());
        EXPECT_EQ(level->code, (EndlessLevelCode{GridKind::Hexa, 11, maker.winner}))
            << "the code of the seed it came from";
        EXPECT_FALSE(queue.Busy());
        // The losers were cancelled by the win, not by the queue going.
        ASSERT_TRUE(PipeworkTest::WaitUntil([&] { return maker.slowDone >= c.racers - 1; }));
        EXPECT_EQ(maker.slowSawCancel, c.racers - 1);
        EXPECT_EQ(maker.Calls(), c.calls);
    }
}

TEST(EndlessLevelQueueTest, ARacerFailingIsNoFailureWhileOthersRaceAndAllFailingIs) {
    {
        RaceMaker maker;
        // No tries are given, and the blocks are then 16 seeds long: the three racers start at
        // 100, 116 and 132. The first fails, the second wins, and the third waits until it is
        // cancelled.
        maker.failing = {100};
        maker.winner = 116;
        maker.winnerAfterFailures = 1;  // the level comes only after the first racer gave up
        EndlessLevelQueue queue(maker.Get(), 3);
        queue.Request({GridKind::Square, 15, 100});
        bool failed = false;
        const std::optional<EndlessLevel> level = WaitForLevel(queue, failed);
        ASSERT_TRUE(level.has_value());
        EXPECT_EQ(level->code.seed, 116u);
    }
    {
        RaceMaker maker;
        // Now the start of each racer's block fails, so failure is reported after the last of them
        // has given up.
        maker.failing = {100, 116, 132};
        EndlessLevelQueue queue(maker.Get(), 3);
        queue.Request({GridKind::Square, 15, 100});
        bool failed = false;
        EXPECT_FALSE(WaitForLevel(queue, failed).has_value());
        EXPECT_TRUE(failed);
        EXPECT_FALSE(queue.Busy());
        // Three different calls, one for each racer.
        EXPECT_EQ(maker.Calls().size(), 3u);
    }
}

TEST(EndlessLevelQueueTest, AnExactCodeRunsOnOneRacerAndALateLevelIsNotHandedOverAgain) {
    {
        RaceMaker maker;
        maker.winner = 7;
        EndlessLevelQueue queue(maker.Get(), 4);
        queue.Request({GridKind::Hexa, 9, 7}, 1);
        bool failed = false;
        ASSERT_TRUE(WaitForLevel(queue, failed).has_value());
        queue.WaitIdle();
        EXPECT_EQ(maker.Calls(), (std::set<std::pair<uint32_t, int>>{{7, 1}}))
            << "no other seed may stand in";
    }
    {
        // A loser that finishes its level after all once the winner's was taken.
        RaceMaker maker;
        maker.winner = 16;
        maker.winnerAfterCalls = 2;
        maker.lateLevel = true;
        EndlessLevelQueue queue(maker.Get(), 2);
        queue.Request({GridKind::Square, 12, 0});
        bool failed = false;
        const std::optional<EndlessLevel> level = WaitForLevel(queue, failed);
        ASSERT_TRUE(level.has_value());
        EXPECT_EQ(level->code.seed, 16u);
        ASSERT_TRUE(PipeworkTest::WaitUntil([&] { return maker.slowDone >= 1; }));
        queue.WaitIdle();
        EXPECT_FALSE(queue.TakeReady(&failed).has_value());
        EXPECT_FALSE(failed);
    }
}

TEST(EndlessLevelQueueTest, RacersLeaveAThreadForTheFrames) {
    // One less than the threads, kept between 1 and 4: 4 threads give 3 racers and 64 give 4. Zero
    // is what std::thread::hardware_concurrency returns when the number is unknown; taking one
    // from an unsigned 0 would wrap to a huge number, so it must still come out as 1.
    const std::pair<unsigned, int> cases[] = {{0, 1}, {1, 1}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {64, 4}};
    for (const auto& [threads, racers] : cases)
        EXPECT_EQ(EndlessLevelQueue::RacersFor(threads), racers) << threads;
}

}  // namespace
}  // namespace GameComponents
