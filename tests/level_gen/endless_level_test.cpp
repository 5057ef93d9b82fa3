// Endless level codes, the levels they name, and the worker that makes them ahead of play.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

#include "level_data/level_data.h"
#include "level_gen/endless_level_code.h"
#include "level_gen/endless_level_maker.h"
#include "level_gen/endless_level_queue.h"

namespace Packs {
namespace {

TEST(EndlessLevelCodeTest, CodesRoundTripAcrossKindsSizesAndSeeds) {
    const EndlessLevelCode codes[] = {
        {GridKind::Square, 5, 0},          {GridKind::Square, 7, 35},          {GridKind::Square, 15, 36},
        {GridKind::Hexa, 9, 123456789u},   {GridKind::Hexa, 15, UINT32_MAX},   {GridKind::Hexa, 10, 1295},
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
        "",            "X7-1",        "S-1",       "S7",        "S7-",      "S4-1",     "S16-1",
        "S007-1",      "S7-1!",       "S7- 1",     "S7-1-2",    "S7-1ZZZZZZZ", "SA-1",     "S 7-1",
        "7-S1",        "S7-+1",
    };
    for (const char* text : bad) {
        std::string error;
        EXPECT_FALSE(EndlessLevelCode::Parse(text, error).has_value()) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    std::string error;
    EXPECT_FALSE(EndlessLevelCode::Parse("S7-1Z141Z4", error).has_value()) << "2^32 is one past the last seed";
    EXPECT_TRUE(EndlessLevelCode::Parse("S7-1Z141Z3", error).has_value()) << "2^32 - 1 is the last seed";
}

TEST(EndlessLevelMakerTest, TheSameCodeGivesTheSameLevelNamedByItsCode) {
    const EndlessLevelCode code{GridKind::Square, 7, 4242};
    const auto made = EndlessLevelMaker::MakeFrom(code);
    ASSERT_TRUE(made.has_value());
    const auto again = EndlessLevelMaker::Make(made->code);
    ASSERT_TRUE(again.has_value()) << "the code handed out opens its level";
    EXPECT_EQ(made->level.id, made->code.ToString());
    EXPECT_EQ(again->id, made->level.id);
    EXPECT_EQ(again->col, 7);
    EXPECT_EQ(again->row, 7);
    ASSERT_EQ(again->cells.size(), made->level.cells.size());
    for (std::size_t i = 0; i < again->cells.size(); ++i) {
        EXPECT_EQ(again->cells[i].id, made->level.cells[i].id);
        EXPECT_EQ(again->cells[i].idColor0, made->level.cells[i].idColor0);
        EXPECT_EQ(again->cells[i].activeDot, made->level.cells[i].activeDot);
        EXPECT_EQ(again->cells[i].edgesLock, made->level.cells[i].edgesLock);
    }
    EXPECT_EQ(again->idLineColors, made->level.idLineColors);

    const auto other = EndlessLevelMaker::MakeFrom({GridKind::Square, 7, made->code.seed + 1});
    ASSERT_TRUE(other.has_value());
    bool differs = other->level.idLineColors != made->level.idLineColors;
    for (std::size_t i = 0; !differs && i < other->level.cells.size(); ++i) {
        differs = other->level.cells[i].idColor0 != made->level.cells[i].idColor0;
    }
    EXPECT_TRUE(differs) << "another seed, another level";
}

// A digest of what a player sees of a level: every cell's colour, dot and walls, and the colours.
uint64_t Digest(const GameComponents::LevelData& level) {
    uint64_t h = 1469598103934665603ull;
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
        {{GridKind::Square, 5, 11}, 0x9e855311f23209f5ull}, {{GridKind::Square, 8, 12}, 0xd3e175afc5b6ba8cull},
        {{GridKind::Square, 10, 13}, 0x7d5c957a2b109ce1ull}, {{GridKind::Hexa, 6, 14}, 0x8d007ba0c4835a0aull},
        {{GridKind::Hexa, 9, 15}, 0xb25294454c83fd9dull},
    };
    for (const Case& c : cases) {
        const auto level = EndlessLevelMaker::Make(c.code);
        ASSERT_TRUE(level.has_value()) << c.code.ToString();
        EXPECT_EQ(Digest(*level), c.digest) << c.code.ToString() << " opens another level than before";
    }
}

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
    // Waits for the worker (no time limit: correctness does not depend on its speed).
    while (!(level = queue.TakeReady(&failed)) && !failed) std::this_thread::sleep_for(std::chrono::milliseconds(2));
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
    EndlessLevelCode slow;
    std::atomic<bool> started{false};
    std::atomic<bool> sawCancel{false};

    EndlessLevelQueue::Maker Get() {
        return [this](const EndlessLevelCode& from, int,
                      const std::atomic<bool>& cancel) -> std::optional<EndlessLevel> {
            if (!(from == slow)) return EndlessLevel{from, {}};
            started = true;
            const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
            while (!cancel && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            sawCancel = cancel.load();
            return std::nullopt;
        };
    }
    void WaitStarted() const {
        while (!started) std::this_thread::sleep_for(std::chrono::milliseconds(1));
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
    while (!(level = queue.TakeReady(&failed)) && !failed)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(level.has_value()) << "the cancelled level must not count as the new one failing";
    EXPECT_EQ(level->code, (EndlessLevelCode{GridKind::Square, 5, 2}));
    EXPECT_TRUE(maker.sawCancel) << "the player chose another board: the level being made was wanted no more";
}

TEST(EndlessLevelQueueTest, GoingCancelsTheLevelBeingMade) {
    CancellableMaker maker{{GridKind::Hexa, 15, 1}};
    {
        EndlessLevelQueue queue(maker.Get());
        queue.Request(maker.slow);
        maker.WaitStarted();
    }
    EXPECT_TRUE(maker.sawCancel) << "quitting must not wait for a level nobody will play";
}

}  // namespace
}  // namespace Packs
