// Drawing by keyboard: the arrow mapping on square and hexagonal boards, the cursor and pen state,
// and whole fixture levels solved by keys alone through the board controller's pen calls.

#include "game_view/keyboard_drawing.h"

#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <map>
#include <sstream>

#include "board_fixtures.h"
#include "level_data/pack_text_parser.h"
#include "memory_storage.h"
#include "progress_fixture.h"

namespace GameComponents {
namespace {

using namespace GameViewTests;
using Cell = KeyboardDrawing::Cell;

const char* const kKeys[] = {"Up", "Down", "Left", "Right", "Shift+Left", "Shift+Right"};

class FakeCursor : public IBoardCursorView {
  public:
    void Show(Vector2 p, CellTypeMap, bool down) override {
        shown = true;
        position = p;
        penDown = down;
    }
    void Hide() override { shown = false; }
    bool shown = false;
    bool penDown = false;
    Vector2 position;
};

TEST(KeyboardDrawingNeighbourTest, ArrowsStepToNeighboursOnBothKindsOfBoard) {
    struct Case {
        CellTypeMap kind;
        Cell from;
        const char* key;
        std::optional<Cell> to;
    };
    const Case cases[] = {
        {CellTypeMap::Square, {1, 1}, "Up", Cell{1, 0}},
        {CellTypeMap::Square, {1, 1}, "Down", Cell{1, 2}},
        {CellTypeMap::Square, {1, 1}, "Left", Cell{0, 1}},
        {CellTypeMap::Square, {1, 1}, "Shift+Right", Cell{2, 1}},
        {CellTypeMap::Square, {0, 0}, "Up", std::nullopt},
        {CellTypeMap::Square, {0, 0}, "Left", std::nullopt},
        {CellTypeMap::Square, {3, 3}, "Down", std::nullopt},
        {CellTypeMap::Square, {3, 3}, "Right", std::nullopt},
        {CellTypeMap::Square, {1, 1}, "Space", std::nullopt},
        // Even column: same row is up-right, Shift goes down-right.
        {CellTypeMap::Hexa, {2, 1}, "Right", Cell{3, 1}},
        {CellTypeMap::Hexa, {2, 1}, "Shift+Right", Cell{3, 2}},
        {CellTypeMap::Hexa, {2, 1}, "Left", Cell{1, 1}},
        {CellTypeMap::Hexa, {2, 1}, "Shift+Left", Cell{1, 2}},
        // Odd column (raised): same row is down-right, Shift goes up-right.
        {CellTypeMap::Hexa, {1, 1}, "Right", Cell{2, 1}},
        {CellTypeMap::Hexa, {1, 1}, "Shift+Right", Cell{2, 0}},
        {CellTypeMap::Hexa, {1, 0}, "Shift+Left", std::nullopt},
        {CellTypeMap::Hexa, {2, 3}, "Shift+Right", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeyboardDrawing::Neighbour(c.kind, 4, 4, c.from, c.key), c.to)
            << c.key << " from " << c.from.col << "," << c.from.row;
    }
}

TEST(KeyboardDrawingNeighbourTest, EveryHexNeighbourIsOneKeyAwayAndTheCentresTouch) {
    // The six keys reach six different cells, each a neighbour (centres 0.84 to 0.87 apart; the next
    // nearest cells are 1.45 away).
    for (Cell from : {Cell{2, 2}, Cell{3, 2}}) {
        std::vector<std::pair<int, int>> seen;
        for (const char* key : kKeys) {
            const std::optional<Cell> to = KeyboardDrawing::Neighbour(CellTypeMap::Hexa, 6, 6, from, key);
            ASSERT_TRUE(to) << key;
            const float d = Vector2::Distance(Packs::HexCellCentre(from.col, from.row),
                                              Packs::HexCellCentre(to->col, to->row));
            EXPECT_GT(d, 0.8f) << key;
            EXPECT_LT(d, 0.9f) << key;
            seen.emplace_back(to->col, to->row);
        }
        std::sort(seen.begin(), seen.end());
        EXPECT_EQ(std::unique(seen.begin(), seen.end()), seen.end()) << "six different neighbours";
    }
}

class KeyboardDrawingTest : public ::testing::Test {
  protected:
    KeyboardDrawingTest()
        : bg(session),
          moves(&storage, "Moves", 0),
          hexa(&storage, "Hexa", false),
          circleTheme(&storage, "CircleTheme", true),
          wins(&storage, "Wins", 0),
          perfectWins(&storage, "PerfectWins", 0),
          view({session, progress.scores, moves, hexa, &circleTheme, &wins, &perfectWins}),
          keys({view, &cursor}) {
        view.BindViews({cam, bg, lines, dots, minis, guide, finger, &ticks});
        view.OnEnable();
        view.onWinEvent.Subscribe([this]() { ++winEvents; });
        view.onGeneratedLevel.Subscribe([this](const LevelData&) { keys.OnLevelOpened(); });
    }

    static LevelData FixtureLevel(const std::string& id) {
        std::ifstream in(std::string(PIPEWORK_SOURCE_DIR) + "/tests/fixtures/packs/fixture.json");
        std::stringstream text;
        text << in.rdbuf();
        const PackTextParser::LevelsResult parsed = PackTextParser::ParseLevels(text.str(), 901);
        for (const LevelData& level : parsed.levels) {
            if (level.id == id) return level;
        }
        ADD_FAILURE() << "no fixture level " << id;
        return {};
    }

    void Press(const std::string& key) { keys.OnKey(key); }

    // The keys from the cursor to `goal` with the pen up (shortest by the arrow mapping).
    std::vector<std::string> Route(const LevelData& level, Cell from, Cell goal) const {
        std::map<std::pair<int, int>, std::pair<std::pair<int, int>, std::string>> came;
        std::deque<Cell> open{from};
        came[{from.col, from.row}] = {{-1, -1}, ""};
        while (!open.empty()) {
            const Cell at = open.front();
            open.pop_front();
            if (at == goal) break;
            for (const char* key : kKeys) {
                const std::optional<Cell> to =
                    KeyboardDrawing::Neighbour(level.cellTypeMap(), level.col, level.row, at, key);
                if (!to || came.count({to->col, to->row})) continue;
                came[{to->col, to->row}] = {{at.col, at.row}, key};
                open.push_back(*to);
            }
        }
        std::vector<std::string> out;
        for (std::pair<int, int> at{goal.col, goal.row}; came[at].second != ""; at = came[at].first) {
            out.insert(out.begin(), came[at].second);
        }
        return out;
    }

    // Solves the open level by keys: to each colour's start dot, Space, one key per solution step,
    // Space. Every solution step must be one key.
    void SolveByKeys(const LevelData& level) {
        Press("Right");  // shows the cursor
        ASSERT_TRUE(cursor.shown);
        for (int colorIndex : level.idLineColors) {
            const std::vector<int>& cells = level.GetLineCellIdsByColorIndex(colorIndex);
            ASSERT_GE(cells.size(), 2u);
            auto cellOf = [&](int id) {
                const LevelCell& c = *level.FindCell(id);
                return Cell{c.colIndex, c.rowIndex};
            };
            for (const std::string& key : Route(level, keys.CursorCell(), cellOf(cells.front()))) Press(key);
            ASSERT_EQ(keys.CursorCell(), cellOf(cells.front()));
            Press("Space");
            ASSERT_TRUE(keys.PenDown()) << "picked up colour " << colorIndex;
            EXPECT_TRUE(cursor.penDown);
            for (std::size_t i = 1; i < cells.size(); ++i) {
                const Cell next = cellOf(cells[i]);
                std::string step;
                for (const char* key : kKeys) {
                    if (KeyboardDrawing::Neighbour(level.cellTypeMap(), level.col, level.row,
                                                   keys.CursorCell(), key) == next) {
                        step = key;
                        break;
                    }
                }
                ASSERT_FALSE(step.empty()) << "cell " << cells[i] << " is one key away";
                Press(step);
            }
            if (keys.PenDown()) Press("Space");
            EXPECT_FALSE(keys.PenDown());
        }
    }

    MemoryStorage storage;
    ProgressFixture progress;
    GameViewInstance session;
    FakeCamera cam;
    FakeBoardBgView bg;
    FakeLineFillView lines;
    FakeDotPooler dots;
    FakeDotPooler minis{false};
    FakeHintTickView ticks;
    FakeGuide guide;
    FakeFinger finger;
    Packs::SavedDataIntObject moves;
    Packs::SavedDataBoolObject hexa;
    Packs::SavedDataBoolObject circleTheme;
    Packs::SavedDataIntObject wins;
    Packs::SavedDataIntObject perfectWins;
    GameView view;
    FakeCursor cursor;
    KeyboardDrawing keys;
    int winEvents = 0;
};

TEST_F(KeyboardDrawingTest, FixtureLevelsAreSolvedPerfectByKeysAlone) {
    for (const char* id : {"fx_sq4_a", "fx_sq4_walls", "fx_sq5_holes", "fx_hex4_a", "fx_hex4_walls"}) {
        SCOPED_TRACE(id);
        const LevelData level = FixtureLevel(id);
        winEvents = 0;
        view.OpenLevel(level);
        SolveByKeys(level);
        EXPECT_EQ(winEvents, 1);
        EXPECT_TRUE(view.IsWinningCurrentLevel());
        EXPECT_EQ(progress.scores.GetLevelScore(id), PassedEnum::PassedPerfect);
    }
}

TEST_F(KeyboardDrawingTest, TheFirstKeyShowsTheCursorOnTheFirstStartDotAndNothingIsDrawnWithThePenUp) {
    const LevelData level = FixtureLevel("fx_sq4_a");
    view.OpenLevel(level);
    EXPECT_FALSE(cursor.shown);
    Press("Down");
    EXPECT_TRUE(cursor.shown);
    EXPECT_EQ(keys.CursorCell(), (Cell{0, 0})) << "the first key only shows the cursor";
    EXPECT_TRUE(Near(cursor.position, Centre(level, 0)));
    Press("Right");
    Press("Right");
    EXPECT_EQ(keys.CursorCell(), (Cell{2, 0}));
    EXPECT_TRUE(view.GetLineProcess()->GetLinesData().empty()) << "moving with the pen up draws nothing";
    // Picking up an empty cell leaves the pen up.
    Press("Down");
    Press("Left");  // cell 5: no dot, no line
    Press("Space");
    EXPECT_FALSE(keys.PenDown());
    EXPECT_FALSE(keys.OnKey("a")) << "other keys are not the board's";
    EXPECT_FALSE(keys.OnKey("Escape")) << "Escape is the board's only while a line is held";
}

TEST_F(KeyboardDrawingTest, EscapeLetsGoAndTheEngineRulesApplyToTheStroke) {
    const LevelData level = FixtureLevel("fx_sq4_a");
    view.OpenLevel(level);
    Press("Right");  // shows the cursor at cell 0, colour 0's start
    Press("Space");
    Press("Right");
    Press("Right");
    ASSERT_TRUE(keys.PenDown());
    EXPECT_TRUE(keys.OnKey("Escape"));
    EXPECT_FALSE(keys.PenDown());
    const auto lines = view.GetLineProcess()->GetLinesData();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines.begin()->line.size(), 3u) << "the stroke was committed as drawn";
    // The cursor onto another colour's dot with the pen down: the engine refuses the step, the
    // stroke stays as it was, the cursor moves on and the pen is still down.
    Press("Down");  // cell 6, with the pen up
    Press("Up");
    Press("Space");  // picks up the line end at cell 2
    ASSERT_TRUE(keys.PenDown());
    Press("Down");  // onto colour 1's dot: refused
    EXPECT_TRUE(keys.PenDown());
    EXPECT_EQ(view.GetLineProcess()->CurrentLineDrawing().size(), 3u);
    // Opening another level drops the held line and hides the cursor.
    view.OpenLevel(FixtureLevel("fx_hex4_a"));
    EXPECT_FALSE(keys.PenDown());
    EXPECT_FALSE(cursor.shown);
}

}  // namespace
}  // namespace GameComponents
