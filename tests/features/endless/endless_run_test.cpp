// The rules of an endless run over the session, without engine or workers: a stand-in source makes
// the level asked for last (or fails) only when a case says so, so every order of made levels,
// polls, wins and next-level requests is played exactly. Each case is a list of steps and the state
// the run must be in after them.

#include "features/endless/endless_run.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "core/log.h"
#include "data_manager/memory_data_storage.h"
#include "game_view/game_view_instance.h"

namespace GameComponents {
namespace {

// Makes the level of the code asked for last when told to, or tells that none could be made.
class StandInLevels : public IEndlessLevels {
  public:
    // One request as the run made it: the code to start from and how many seeds may be tried.
    struct Asked {
        GameComponents::EndlessLevelCode code;
        int tries = 0;
    };
    // The full history of requests. Nothing is removed from it, so its size shows how often the
    // run asked and its last entry is the one Make answers.
    std::vector<Asked> asked;
    std::vector<std::string> made;  // the codes of the levels made, in turn

    // A new request replaces the earlier one: a level made but not yet taken is dropped and an
    // earlier failure is forgotten. Without this, a poll after a new request could be handed the
    // level or the failure of the old one.
    void Request(const GameComponents::EndlessLevelCode& from, int tries) override {
        asked.push_back({from, tries});
        ready_.reset();
        failed_ = false;
    }
    // Hands a made level out once; a second call without another Make gives nothing. The failure
    // flag is only reported here and stays set until the next Request clears it.
    std::optional<GameComponents::EndlessLevel> TakeReady(bool* failed) override {
        if (failed) *failed = failed_;
        std::optional<GameComponents::EndlessLevel> out = std::move(ready_);
        // A moved-from optional still holds a value, so without this reset the next call would
        // hand out an emptied level.
        ready_.reset();
        return out;
    }
    // Make and Fail act at once on the calling thread, so there is no work to wait for.
    void WaitIdle() override {}

    // Answers the last request only. The level's id is the text of its code, which lets a case
    // compare the run's code, the session's open level and the list of made levels as plain
    // strings. The run sees nothing of it until it takes the level.
    void Make() {
        ASSERT_FALSE(asked.empty()) << "a level made without a request";
        const GameComponents::EndlessLevelCode code = asked.back().code;
        LevelData level;
        level.id = code.ToString();
        level.col = level.row = code.size;
        ready_ = GameComponents::EndlessLevel{code, level};
        made.push_back(level.id);
    }
    void Fail() { failed_ = true; }

  private:
    std::optional<GameComponents::EndlessLevel> ready_;
    bool failed_ = false;
};

// "S6" or "H9": a board kind and side.
GameComponents::EndlessLevelCode BoardOf(const std::string& text) {
    // Any first letter other than H gives a square board, and the rest must be a number. The seed
    // is a filler 0, as callers use only the kind and the side.
    return {text[0] == 'H' ? GameComponents::GridKind::Hexa : GameComponents::GridKind::Square,
            std::stoi(text.substr(1)), 0};
}

// The reverse of BoardOf: code H9 with any seed gives "H9". The seed is left out so that
// expectations needn't know which seeds the run draws.
std::string BoardName(const GameComponents::EndlessLevelCode& code) {
    return (code.kind == GameComponents::GridKind::Hexa ? "H" : "S") + std::to_string(code.size);
}

// A run with its own storage, session and level source, new for each case. The order of members
// matters: run is built from the ones above it and destroyed before them. Its callbacks hold this
// fixture's address, so a fixture must stay where it was built.
struct RunFixture {
    Packs::LogCapture quiet;
    Packs::MemoryDataStorage storage;
    Packs::SavedDataIntObject wins{&storage, "EndlessWins", 0};
    Packs::SavedDataIntObject best{&storage, "EndlessBestRun", 0};
    EndlessValues values{wins, best};
    GameViewInstance session;
    StandInLevels levels;
    std::vector<std::string> failures;
    // Texts of player codes that gave no level. They are kept apart from failures because a
    // refused player code gives back the interrupted play, while a failure ends it or keeps it
    // from starting.
    std::vector<std::string> refused;
    // Polling is left to the case, and the fixed seed keeps the draws the same from one test run
    // to the next.
    EndlessRun run{EndlessRun::Deps{session,
                                    values,
                                    [this](const std::string& line) { failures.push_back(line); },
                                    /*waitForLevels=*/false,
                                    {},
                                    &levels,
                                    /*seed=*/7}};
    // Declared after run, so it is released first, while the signal it listens to still exists.
    Packs::Subscription refusedCodes =
        run.CodeRefused.Scoped([this](const std::string& text) { refused.push_back(text); });

    // The id of the first level in the session's current group, or an empty string when the group
    // is empty; front() on an empty group would be undefined.
    std::string OpenLevelId() const {
        return session.CurrentGroupLevel().empty() ? std::string() : session.CurrentGroupLevel().front().id;
    }
};

enum class Op {
    Start,       // arg: board ("S6")
    Prepare,     // arg: board
    Code,        // arg: a level code from the command line
    PlayerCode,  // arg: a level code from the code screen
    Make,        // the source makes the level asked for last
    Fail,        // no seed of the request gives a level
    Poll,
    Win,
    Next,   // the player asks for the next level after a win
    Leave,  // the player goes on to other levels
};

struct Step {
    Op op;
    // Needed by Start, Prepare, Code and PlayerCode; the other steps leave it empty. A Start
    // without it would throw in BoardOf, which cuts the first letter off.
    std::string arg = {};
};

// The defaults describe a square board of side 6 in play with its first level open and no win yet,
// so a case names only what differs. There is no useful default for requests, so cases state it.
struct Expect {
    bool active = true;
    bool waiting = false;
    // While the player waits after a win, the level just won is still the open one, so waiting and
    // open = 0 can hold together.
    int open = 0;  // which made level is open (index into the made ones), -1 none
    int run = 0;
    int wins = 0;
    int best = 0;
    std::size_t requests = 0;
    // An exact code from the command line is tried with its own seed only, which makes this 1; a
    // started board may go through kTries seeds.
    int lastTries = EndlessRun::kTries;
    std::string lastBoard = "S6";  // the board of the last request
    std::string board = "S6";      // the board of the play; empty before any
    std::size_t failures = 0;
    std::size_t refused = 0;
};

struct Case {
    const char* name;
    // The best run stored before the first step. With 3 here, a single win leaves the best at 3;
    // with 0 it becomes 1.
    int bestBefore;
    std::vector<Step> steps;
    Expect expect;
};

// GoogleTest finds this by its name and uses it to show the parameter; otherwise it would print
// the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

const Step kStart{Op::Start, "S6"};
const Step kMake{Op::Make};
const Step kFail{Op::Fail};
const Step kPoll{Op::Poll};
const Step kWin{Op::Win};
const Step kNext{Op::Next};

// Requests add up like this: Start asks once, and the poll that opens a level asks for the one
// after it, so Start, Make, Poll gives 2. A player code then makes 3, and when it fails the poll
// gives the old run back and asks anew for its next level, making 4, again on S6 with kTries.
const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"the player waits for the first level; once made it opens and the next is asked for",
         0,
         {kStart, kPoll, kMake, kPoll},
         {.open = 0, .requests = 2}},
        {"a poll before the level is made keeps the wait",
         0,
         {kStart, kPoll, kPoll},
         {.waiting = true, .open = -1, .requests = 1}},
        {"a win counts once, and the run and the best run grow",
         0,
         {kStart, kMake, kPoll, kWin, kWin},
         {.open = 0, .run = 1, .wins = 1, .best = 1, .requests = 2}},
        {"a best run above the run stays",
         3,
         {kStart, kMake, kPoll, kWin},
         {.open = 0, .run = 1, .wins = 1, .best = 3, .requests = 2}},
        {"a win before the first level opens is no endless win",
         0,
         {kStart, kWin},
         {.waiting = true, .open = -1, .requests = 1}},
        {"the next level asked for before it is made is waited for, then opens",
         0,
         {kStart, kMake, kPoll, kWin, kNext},
         {.waiting = true, .open = 0, .run = 1, .wins = 1, .best = 1, .requests = 2}},
        {"the waited next level opens once made",
         0,
         {kStart, kMake, kPoll, kWin, kNext, kMake, kPoll},
         {.open = 1, .run = 1, .wins = 1, .best = 1, .requests = 3}},
        {"a next level made during play opens at once",
         0,
         {kStart, kMake, kPoll, kWin, kMake, kPoll, kNext},
         {.open = 1, .run = 1, .wins = 1, .best = 1, .requests = 3}},
        {"two wins in a row make a run of two",
         0,
         {kStart, kMake, kPoll, kWin, kMake, kPoll, kNext, kWin},
         {.open = 1, .run = 2, .wins = 2, .best = 2, .requests = 3}},
        {"a level left without a win ends the run",
         0,
         {kStart, kMake, kPoll, kWin, kMake, kPoll, kNext, kMake, kPoll, kNext},
         {.open = 2, .run = 0, .wins = 1, .best = 1, .requests = 4}},
        {"going on to other levels ends endless play, and their wins are none",
         0,
         {kStart, kMake, kPoll, {Op::Leave}, kPoll, kWin},
         {.active = false, .open = -1, .requests = 2}},
        {"a level that cannot be made ends the play as a failure",
         0,
         {kStart, kFail, kPoll},
         {.active = false, .open = -1, .requests = 1, .failures = 1}},
        {"a code from the command line asks for exactly its level",
         0,
         {{Op::Code, "H7-1"}, kMake, kPoll},
         {.open = 0, .requests = 2, .lastBoard = "H7", .board = "H7"}},
        {"a code from the command line without a level fails",
         0,
         {{Op::Code, "H7-1"}, kFail, kPoll},
         {.active = false,
          .open = -1,
          .requests = 1,
          .lastTries = 1,
          .lastBoard = "H7",
          .board = "H7",
          .failures = 1}},
        {"the player's code without a level gives back the run it interrupted",
         0,
         {kStart, kMake, kPoll, kWin, {Op::PlayerCode, "H9-ZZ"}, kFail, kPoll},
         {.open = 0, .run = 1, .wins = 1, .best = 1, .requests = 4, .refused = 1}},
        {"the run given back goes on with a new next level",
         0,
         {kStart, kMake, kPoll, kWin, {Op::PlayerCode, "H9-ZZ"}, kFail, kPoll, kMake, kPoll, kNext, kWin},
         {.open = 1, .run = 2, .wins = 2, .best = 2, .requests = 5, .refused = 1}},
        {"the player's code while the first level is awaited asks for that level again",
         0,
         {kStart, {Op::PlayerCode, "H9-ZZ"}, kFail, kPoll},
         {.waiting = true, .open = -1, .requests = 3, .refused = 1}},
        {"the player's code without a level and without play leaves none",
         0,
         {{Op::PlayerCode, "H7-1"}, kFail, kPoll},
         {.active = false,
          .open = -1,
          .requests = 1,
          .lastTries = 1,
          .lastBoard = "H7",
          .board = "",
          .refused = 1}},
        {"the player's code that gives a level is played from then on",
         0,
         {kStart, kMake, kPoll, kWin, {Op::PlayerCode, "H6-5"}, kMake, kPoll},
         {.open = 1, .wins = 1, .best = 1, .requests = 4, .lastBoard = "H6", .board = "H6"}},
        {"a board made ahead outside play is asked for once and opens on its start",
         0,
         {{Op::Prepare, "S9"}, {Op::Prepare, "S9"}, {Op::Start, "S9"}, kMake, kPoll},
         {.open = 0, .requests = 2, .lastBoard = "S9", .board = "S9"}},
        {"a start of another board than the one made ahead asks for its own",
         0,
         {{Op::Prepare, "S9"}, {Op::Start, "H9"}},
         {.waiting = true, .open = -1, .requests = 2, .lastBoard = "H9", .board = "H9"}},
        {"during play nothing is made ahead",
         0,
         {kStart, kMake, kPoll, {Op::Prepare, "H9"}},
         {.open = 0, .requests = 2}},
        {"sides outside the codes' range start nothing",
         0,
         {{Op::Start, "S4"}, {Op::Start, "H16"}, {Op::Prepare, "S20"}},
         {.active = false, .open = -1, .requests = 0, .board = ""}},
    };
    return cases;
}

class EndlessRunCases : public ::testing::TestWithParam<Case> {};

// Plays all steps first and checks the state once at the end, so a rule about a middle state needs
// a case that stops there.
TEST_P(EndlessRunCases, EndsInTheExpectedState) {
    const Case& c = GetParam();
    RunFixture f;
    f.best.SetValue(c.bestBefore);
    for (const Step& step : c.steps) {
        std::string error;
        switch (step.op) {
            case Op::Start:
                // The result is not checked here, because some cases start a side out of range,
                // such as S4 or H16, and expect that nothing begins.
                f.run.Start(BoardOf(step.arg).kind, BoardOf(step.arg).size);
                break;
            case Op::Prepare:
                f.run.Prepare(BoardOf(step.arg).kind, BoardOf(step.arg).size);
                break;
            case Op::Code:
                ASSERT_TRUE(f.run.StartCode(step.arg, error)) << error;
                break;
            case Op::PlayerCode: {
                // The text is parsed before the run sees it, so a player code in a case must be
                // well formed; H9-ZZ is a valid code whose level the source then fails to make.
                const std::optional<GameComponents::EndlessLevelCode> code =
                    GameComponents::EndlessLevelCode::Parse(step.arg, error);
                ASSERT_TRUE(code) << error;
                f.run.StartPlayerCode(*code, step.arg);
                break;
            }
            case Op::Make:
                f.levels.Make();
                break;
            case Op::Fail:
                f.levels.Fail();
                break;
            case Op::Poll:
                // Make and Fail take effect for the run at this step, so their place relative to
                // Poll decides whether the player waits.
                f.run.Poll();
                break;
            case Op::Win:
                f.run.OnWin();
                break;
            case Op::Next:
                // This goes through the session, not the run, so it also covers the run's answer
                // to the session's request. Without a win before it, the step leaves the level
                // unwon and the run falls back to 0, while wins and best stay.
                f.session.NextLevelByGameWin();
                break;
            case Op::Leave:
                f.session.SetFreePlayMode();
                break;
        }
    }
    const Expect& e = c.expect;
    EXPECT_EQ(f.run.Active(), e.active);
    EXPECT_EQ(f.run.Waiting(), e.waiting);
    if (e.open < 0) {
        EXPECT_EQ(f.run.LevelCode(), "");
    } else {
        // Stops the case before the index is used, as a level that was never made would be read
        // past the end.
        ASSERT_LT(static_cast<std::size_t>(e.open), f.levels.made.size());
        const std::string& open = f.levels.made[static_cast<std::size_t>(e.open)];
        EXPECT_EQ(f.run.LevelCode(), open);
        EXPECT_EQ(f.OpenLevelId(), open) << "the session plays the run's level";
        EXPECT_EQ(f.session.CurrentPlayMode(), Packs::PlayMode::Endless);
    }
    // The bar shows the open level's code while endless play is on.
    EXPECT_EQ(f.run.ShownCode(), e.active ? f.run.LevelCode() : std::string());
    EXPECT_EQ(f.run.Run(), e.run);
    EXPECT_EQ(f.wins.Value(), e.wins);
    EXPECT_EQ(f.best.Value(), e.best);
    // Fatal on a wrong count, since the checks of the last request below read back() and need the
    // list to be as long as stated.
    ASSERT_EQ(f.levels.asked.size(), e.requests);
    if (e.requests > 0) {
        EXPECT_EQ(f.levels.asked.back().tries, e.lastTries);
        EXPECT_EQ(BoardName(f.levels.asked.back().code), e.lastBoard);
    }
    // The board outlives the play: after a failure or after leaving it still names the last one
    // played. It is empty only when no play has begun, as after a lone refused player code.
    EXPECT_EQ(f.run.Board() ? BoardName(*f.run.Board()) : std::string(), e.board);
    EXPECT_EQ(f.failures.size(), e.failures);
    EXPECT_EQ(f.refused.size(), e.refused);
}

// Turns the case's sentence into a test name by keeping letters and digits only, as GoogleTest
// allows no spaces or punctuation. Two sentences that differ only in those would give the same
// name, which GoogleTest rejects.
INSTANTIATE_TEST_SUITE_P(EndlessRun, EndlessRunCases, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p) {
                                 // isalnum is undefined for negative values, which a plain char
                                 // may hold, hence the cast.
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             }
                             return name;
                         });

TEST(EndlessRun, EachLevelAfterTheFirstComesFromAFreshSeedOfTheSameBoard) {
    RunFixture f;
    ASSERT_TRUE(f.run.Start(GameComponents::GridKind::Hexa, 8));
    // Each round opens the awaited level, which asks for another, and then moves on so that this
    // one is awaited in turn. One request from Start and one from each of the four polls make the
    // 5 expected below.
    for (int level = 0; level < 4; ++level) {
        f.levels.Make();
        f.run.Poll();
        f.session.NextLevelByGameWin();
    }
    ASSERT_EQ(f.levels.asked.size(), 5u);
    // Starts at 1 because each request is compared with the one before it.
    for (std::size_t i = 1; i < f.levels.asked.size(); ++i) {
        EXPECT_EQ(BoardName(f.levels.asked[i].code), "H8");
        EXPECT_NE(f.levels.asked[i].code.seed, f.levels.asked[i - 1].code.seed) << "request " << i;
    }
}

TEST(EndlessRun, TheCommandLinesRequestIsCheckedBeforePlayStarts) {
    struct Row {
        EndlessRequest request;
        bool ok;
        // The board name as BoardName writes it.
        std::string board;  // of the request made; empty for none
        int tries;
    };
    // The limits are written out as H15 and H5, so changing kMaxSize or kMinSize needs these rows
    // changed too. The sides one below and one above the limits must be turned down.
    const Row rows[] = {
        {{std::nullopt, "square", 6}, true, "S6", EndlessRun::kTries},
        {{std::nullopt, "hex", GameComponents::EndlessLevelCode::kMaxSize}, true, "H15", EndlessRun::kTries},
        {{std::nullopt, "hex", GameComponents::EndlessLevelCode::kMinSize}, true, "H5", EndlessRun::kTries},
        {{std::nullopt, "triangle", 6}, false, "", 0},
        {{std::nullopt, "square", GameComponents::EndlessLevelCode::kMinSize - 1}, false, "", 0},
        {{std::nullopt, "square", GameComponents::EndlessLevelCode::kMaxSize + 1}, false, "", 0},
        {{"S7-1", std::nullopt, 0}, true, "S7", 1},
        {{"S7-1", "hex", 9}, true, "S7", 1},  // the code goes first
        {{"not a code", std::nullopt, 0}, false, "", 0},
    };
    for (const Row& row : rows) {
        RunFixture f;
        // Labels the row in failure messages: the first row reads "/square/6" and a code alone
        // reads "S7-1//0".
        const std::string name = row.request.levelCode.value_or("") + "/" + row.request.kind.value_or("") +
                                 "/" + std::to_string(row.request.size);
        EXPECT_EQ(f.run.StartRequested(row.request), row.ok) << name;
        // A request turned down is reported exactly once, and one that is accepted reports
        // nothing.
        EXPECT_EQ(f.failures.size(), row.ok ? 0u : 1u) << name;
        EXPECT_EQ(f.run.Active(), row.ok) << name;
        if (row.board.empty()) {
            EXPECT_TRUE(f.levels.asked.empty()) << name;
        } else {
            // Nothing is made or polled here, so the starting request is the only one, and play
            // already counts as active while it is awaited.
            ASSERT_EQ(f.levels.asked.size(), 1u) << name;
            EXPECT_EQ(BoardName(f.levels.asked[0].code), row.board) << name;
            EXPECT_EQ(f.levels.asked[0].tries, row.tries) << name;
        }
    }
}

}  // namespace
}  // namespace GameComponents
