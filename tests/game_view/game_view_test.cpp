// The board controller: level opening, touches to pen calls, the reaction to every engine event,
// hint, undo, automatic completion and the win sequence.

#include "game_view/game_view.h"

#include <gtest/gtest.h>

#include "board_fixtures.h"
#include "core/log.h"
#include "game_view/hint_caller.h"
#include "memory_storage.h"
#include "progress_fixture.h"

namespace GameComponents {
namespace {

using namespace GameViewTests;

// Two colours on a 3x3 board: a runs along the top row, b snakes through the rest.
const std::vector<std::string> kTwoColours = {"AaA", "Bbb", "bbB"};

// Members are built in the order they are declared and destroyed in reverse, so the storage comes
// before the saved values, the session before the background view that takes it, and all of them
// before the controller, which is handed references and pointers to them. Moving the controller up
// would hand it objects not built yet.
class GameViewTest : public ::testing::Test {
  protected:
    GameViewTest()
        : bg(session),
          moves(&storage, "Moves", 0),
          hexa(&storage, "Hexa", false),
          circleTheme(&storage, "CircleTheme", true),
          wins(&storage, "Wins", 0),
          perfectWins(&storage, "PerfectWins", 0),
          view({session, progress.scores, moves, hexa, &circleTheme, &wins, &perfectWins}) {
        // Views are bound before enabling, and the two counters subscribe last. Each test starts
        // from an enabled controller that has no level yet, so a test that needs a board must open
        // one first.
        view.BindViews(Views());
        view.OnEnable();
        view.onWinEvent.Subscribe([this]() { ++winEvents; });
        view.onConnectedLine.Subscribe([this](int c) { connected.push_back(c); });
    }

    // Keeps a copy of the level in the fixture because the centres used by the drags are computed
    // from it. A test that calls OpenLevel itself must set this field too, or its touches would
    // land by the geometry of an earlier board.
    void Open(const std::vector<std::string>& picture, CellTypeMap kind = CellTypeMap::Square) {
        level = PictureLevel(picture, kind);
        view.OpenLevel(level);
    }
    // Every call hands out the same fakes, so views can be bound again, or bound to a second
    // controller, and the counts in the fakes carry on from where they were.
    GameView::Views Views() { return {cam, bg, lines, dots, minis, guide, finger, &ticks, &winEffect}; }
    Vector2 C(int cellId) const { return Centre(level, cellId); }
    // Drags a finger through the centres of the given cells and lifts it.
    void Drag(const std::vector<int>& cells) { Drag(view, cells); }
    // Needs at least one cell, since the first is read unchecked. One move is sent per further
    // cell and the lift carries no position, so the stroke ends where the last move left it. The
    // centres come from the fixture's level even when another controller is the target.
    void Drag(GameView& target, const std::vector<int>& cells) {
        target.OnFingerDown(C(cells.front()), false);
        for (std::size_t i = 1; i < cells.size(); ++i) target.OnFingerUpdate(C(cells[i]));
        target.OnFingerUp();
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
    FakeWinEffect winEffect;
    Packs::SavedDataIntObject moves;
    Packs::SavedDataBoolObject hexa;
    Packs::SavedDataBoolObject circleTheme;
    Packs::SavedDataIntObject wins;
    Packs::SavedDataIntObject perfectWins;
    GameView view;
    LevelData level;
    int winEvents = 0;
    std::vector<int> connected;
};

TEST_F(GameViewTest, EnablingRegistersInTheSession) {
    EXPECT_EQ(session.Instance(), &view);
}

TEST_F(GameViewTest, OpeningBuildsAFreshBoard) {
    std::vector<std::string> generated;
    // The handler runs inside OpenLevel, so it proves that a new, empty undo helper is already in
    // place when the event is raised. A failed ASSERT in a lambda leaves only the lambda; the list
    // of ids checked later shows that the handler ran, and ran once.
    view.onGeneratedLevel.Subscribe([&](const LevelData& l) {
        generated.push_back(l.id);
        ASSERT_NE(view.CurrentUndoHelper(), nullptr);
        EXPECT_FALSE(view.CurrentUndoHelper()->CanUndo());
    });
    // A leftover count from an earlier game; without it the zero expected below would hold even if
    // opening reset nothing.
    moves.SetValue(9);
    Open(kTwoColours);

    EXPECT_EQ(generated, std::vector<std::string>{"pic"});
    EXPECT_EQ(moves.Value(), 0);
    EXPECT_FALSE(hexa.Value());
    EXPECT_EQ(progress.scores.IdLevelPlayingOfPack(3), "pic");
    EXPECT_EQ(cam.setups, 1);
    EXPECT_EQ(cam.center, bg.BoardCenter());
    EXPECT_EQ(cam.boardSize, (Vector2{3, 3}));
    EXPECT_EQ(session.listCellLevelGen().size(), 9u);
    EXPECT_EQ(guide.setupKind, CellTypeMap::Square);

    // One end dot per dot cell, in its colour, at the cell centre.
    ASSERT_EQ(dots.Active().size(), 4u);
    // Capitals in the picture are dots. With three columns, a cell's id is row * 3 + column, so
    // the B that starts row 1 is cell 3 and the B that ends row 2 is cell 8.
    for (int id : {0, 2}) EXPECT_NE(dots.At(C(id), 0), nullptr) << id;
    for (int id : {3, 8}) EXPECT_NE(dots.At(C(id), 1), nullptr) << id;
    EXPECT_TRUE(minis.Active().empty());
    EXPECT_EQ(lines.hides, 1);
}

TEST_F(GameViewTest, ReopeningResetsLettersWinAndHexaFlag) {
    Open(kTwoColours);
    view.Hint();  // hides the letters of colour a's dots
    ASSERT_TRUE(dots.At(C(0), 0)->letterHidden);
    // Planted by hand, as no win happens here; the empty value after reopening then shows that
    // opening hides the effect. The hint above serves the same end for the ticks and the undo
    // history, which would otherwise be empty anyway.
    winEffect.shown = "normal";
    Open({"AaA", "BbB"}, CellTypeMap::Hexa);
    for (FakeDot* d : dots.Active()) EXPECT_FALSE(d->letterHidden);
    EXPECT_TRUE(hexa.Value());
    EXPECT_TRUE(cam.isHexa);
    EXPECT_EQ(guide.setupKind, CellTypeMap::Hexa);
    EXPECT_EQ(winEffect.shown, "");
    EXPECT_TRUE(ticks.marks.empty());
    EXPECT_FALSE(view.CurrentUndoHelper()->CanUndo());
}

TEST_F(GameViewTest, HitTestRadiusIsHalfACell) {
    Open(kTwoColours);
    const Vector2 centre = C(4);
    EXPECT_EQ(view.GetCellPositionByLocalPosition(centre + Vector2{0.49f, 0}), centre);
    // The limit itself still belongs to the cell. This point is as far from the centre of cell 5
    // as from that of cell 4, and cell 4 is the one expected.
    EXPECT_EQ(view.GetCellPositionByLocalPosition(centre + Vector2{0.5f, 0}), centre);
    // Just off the board, 0.51 from the nearest centre: the raw point goes on.
    const Vector2 outside = C(2) + Vector2{0.51f, 0};
    EXPECT_EQ(view.GetCellPositionByLocalPosition(outside), outside);

    Open({"AaA", "BbB"}, CellTypeMap::Hexa);
    const Vector2 h = C(1);
    EXPECT_EQ(view.GetCellPositionByLocalPosition(h + Vector2{0, 0.49f}), h);
}

TEST_F(GameViewTest, FingerDownOnADotStartsAStrokeWithTheMarker) {
    Open(kTwoColours);
    int startDraws = 0;
    view.onStartDraw.Subscribe([&]() { ++startDraws; });

    view.OnFingerDown(C(4) + Vector2{0.2f, 0.1f}, false);  // no line there: nothing starts
    EXPECT_FALSE(finger.shown);
    view.OnFingerDown(C(0), true);  // over a control
    EXPECT_FALSE(view.GetLineProcess()->IsDrawing());

    view.OnFingerDown(C(0) + Vector2{0.3f, -0.2f}, false);
    EXPECT_TRUE(view.GetLineProcess()->IsDrawing());
    EXPECT_EQ(startDraws, 1);
    EXPECT_TRUE(finger.shown);
    EXPECT_TRUE(finger.fullAlpha);
    EXPECT_EQ(finger.colorIndex, 0);
    EXPECT_EQ(finger.position, (C(0) + Vector2{0.3f, -0.2f}))
        << "the marker follows the finger, not the cell";

    // Leaving the board only fades the marker; the stroke stays alive. Coming back at cell 1, next
    // to the dot it began on, restores the full alpha without a new touch.
    view.OnFingerUpdate({10, 10});  // off the board
    EXPECT_FALSE(finger.fullAlpha);
    view.OnFingerUpdate(C(1));
    EXPECT_TRUE(finger.fullAlpha);
    EXPECT_EQ(finger.position, C(1));
    view.OnFingerUp();
    EXPECT_FALSE(finger.shown);
}

// A mouse moved fast reports one far point where a finger reports many near ones. Each case drags
// once through cell centres one by one and once with a single move per straight run (the pointer
// off the centres a little, on a way through the same cells), and both must leave the same lines.
TEST_F(GameViewTest, AFastDragDrawsAsASlowDragThroughTheSameCells) {
    struct Case {
        const char* name;
        std::vector<std::string> picture;
        CellTypeMap kind;
        std::vector<int> slow;  // every cell in order
        std::vector<int> fast;  // the turns only: one move per straight run
        Vector2 off;            // of the fast pointer from the centres
        std::string expected;   // colour 0's line as cell ids
    };
    // No drag here ends beside colour 0's other dot, so lifting adds no cell of its own and one
    // text holds before and after the lift. In the first case the line ends at 7, whose neighbours
    // are 2, 6, 8 and 12, while the other dot is 10.
    const Case cases[] = {
        {"square, along a row, down a column and back",
         {"Aaaaa", "aaaaa", "Aaaaa"},
         CellTypeMap::Square,
         {0, 1, 2, 3, 4, 9, 8, 7},
         {0, 4, 9, 7},
         {0.08f, -0.06f},
         "0 1 2 3 4 9 8 7"},
        {"square, down a column",
         {"Aaaaa", "aaaaa", "aaaaa", "aaaaA"},
         CellTypeMap::Square,
         {0, 5, 10, 15},
         {0, 15},
         {0.08f, -0.06f},
         "0 5 10 15"},
        // Row 0 zigzags (odd columns sit half a cell higher): a straight run crosses its cells only
        // above the middle corners of the even columns (at y 0.2 here).
        {"hexagonal, along a row, down and back",
         {"Aaaaa", "Aaaaa"},
         CellTypeMap::Hexa,
         {0, 1, 2, 3, 4, 9, 8},
         {0, 4, 9, 8},
         {0.08f, 0.2f},
         "0 1 2 3 4 9 8"},
        {"hexagonal, down a column",
         {"Aaa", "aaa", "aaa", "aaA"},
         CellTypeMap::Hexa,
         {0, 3, 6, 9},
         {0, 9},
         {0.08f, -0.06f},
         "0 3 6 9"},
    };
    auto lineText = [this]() {
        std::string out;
        // Find gives a pointer, so the map is held in a local for as long as the loop reads
        // through it. If colour 0 has no line the text stays empty and the comparison fails
        // instead of the test crashing.
        const LineMap lines = view.GetLineProcess()->GetLinesData();
        if (const Line* line = lines.Find(0)) {
            for (Vector2 p : *line)
                out +=
                    (out.empty() ? "" : " ") + std::to_string(view.GetLineProcess()->PositionToCellIndex(p));
        }
        return out;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.picture, c.kind);
        Drag(c.slow);
        const std::string slow = lineText();
        EXPECT_EQ(slow, c.expected);

        // Opening the same picture again drops the slow line, so what is compared next comes from
        // the fast moves alone.
        Open(c.picture, c.kind);
        view.OnFingerDown(C(c.fast.front()) + c.off, false);
        for (std::size_t i = 1; i < c.fast.size(); ++i) view.OnFingerUpdate(C(c.fast[i]) + c.off);
        // Checked before the lift as well, to show that the cells passed over are added by the
        // moves themselves and not made up when the finger goes up.
        EXPECT_EQ(lineText(), slow) << "while the finger is down";
        view.OnFingerUp();
        EXPECT_EQ(lineText(), slow);
    }
}

// Sampled strokes: the finger goes down at the first sample, moves to each next one and lifts at the
// last. The line goes through every cell the pointer crossed between two samples and through no
// other (the automatic completion into the line's own dot aside); only a pointer found again far
// from the stroke's end after it was off the board has its gap filled along a suggested path.
TEST_F(GameViewTest, AStrokeFollowsThePointerThroughEveryCellItCrosses) {
    // A positive dy points up, towards row 0. That is why {1, 0.0f, 2.0f} is off the board: it
    // lies two units above a cell of the top row.
    struct Sample {
        int cell;
        float dx = 0.0f, dy = 0.0f;  // from the cell's centre, in board units
    };
    // On the square board edge 1 faces the cell to the right and edge 2 the cell below. So {1, 1}
    // closes the way from cell 1 to 2, and {1, 2} the way from 1 to 6.
    struct Wall {
        int cell, edge;
    };
    struct Case {
        const char* name;
        std::vector<std::string> picture;
        CellTypeMap kind;
        std::vector<std::vector<int>> before;  // slow drags through cell centres first
        std::vector<Wall> walls;
        std::vector<Sample> samples;
        std::string expected;  // every line after the lift, in map order
    };
    // Its dots are the opposite corners 0 and 24. The offsets in the diagonal cases decide the
    // first step: from cell 0 to 0.02 left of the centre of 6, the pointer is at x 0.49 when it
    // reaches the lower border, still in column 0, so it enters 5 first. Aimed 0.02 above that
    // centre it crosses the right border at a depth of 0.49 and enters 1 first.
    const std::vector<std::string> open5 = {"A....", ".....", ".....", ".....", "....A"};
    // Colour b is drawn along the middle row, cells 10 to 14, before the stroke under test. When a
    // then enters cell 12, b keeps only the part on the side of its starting dot, 10 and 11.
    const std::vector<std::string> crossed5 = {"A....", ".....", "B...B", ".....", "....A"};
    // Odd columns sit half a cell higher, so the border between their two cells is level with the
    // centres of row 0's even cells. A run 0.06 below those centres therefore passes through 6 and
    // 8, not 1 and 3.
    const std::vector<std::string> hex = {"A....", "....A"};
    // At an exact corner two cells are equally good, and three rules choose. A locked edge rules a
    // cell out, a free cell goes before one under another line, and otherwise the lower edge
    // number wins. From 7 to 11 the choice is 12 below or 6 to the left: 12 on the free board, 6
    // when b lies on 12.
    const Case cases[] = {
        {"slow: a sample in every cell",
         open5,
         CellTypeMap::Square,
         {},
         {},
         {{0}, {1}, {2}, {3}, {4}, {9}, {14}, {19}, {24}},
         "A:0 1 2 3 4 9 14 19 24"},
        {"fast: one sample per straight run, the lift with the last",
         open5,
         CellTypeMap::Square,
         {},
         {},
         {{0}, {4, 0.3f, 0.1f}, {24, -0.2f, 0.3f}},
         "A:0 1 2 3 4 9 14 19 24"},
        {"diagonal just below a corner",
         open5,
         CellTypeMap::Square,
         {},
         {},
         {{0}, {6, -0.02f, 0.0f}},
         "A:0 5 6"},
        {"diagonal just right of a corner",
         open5,
         CellTypeMap::Square,
         {},
         {},
         {{0}, {6, 0.0f, 0.02f}},
         "A:0 1 6"},
        {"diagonal exactly through every corner: a staircase, never a diagonal step",
         open5,
         CellTypeMap::Square,
         {},
         {},
         {{0}, {24}},
         "A:0 1 6 7 12 13 18 19 24"},
        {"a curve sampled sparsely",
         open5,
         CellTypeMap::Square,
         {},
         {},
         {{0}, {1, 0.4f, -0.3f}, {7, 0.2f, 0.1f}, {13, -0.1f, 0.2f}, {19, 0.3f, 0.1f}, {24}},
         "A:0 1 2 7 8 13 14 19 24"},
        {"across another line, cut where the pointer went",
         crossed5,
         CellTypeMap::Square,
         {{10, 11, 12, 13, 14}},
         {},
         {{0}, {2}, {22}, {24}},
         "B:10 11 | A:0 1 2 7 12 17 22 23 24"},
        {"an exact corner beside another line takes the free cell",
         crossed5,
         CellTypeMap::Square,
         {{10, 11, 12, 13, 14}},
         {},
         {{0}, {1}, {2}, {7}, {11}},
         "B:10 | A:0 1 2 7 6 11"},
        {"the same corner on a free board takes the earlier edge",
         open5,
         CellTypeMap::Square,
         {},
         {},
         {{0}, {1}, {2}, {7}, {11}},
         "A:0 1 2 7 12 11"},
        {"an exact corner beside a wall takes the open cell",
         open5,
         CellTypeMap::Square,
         {},
         {{1, 2}},
         {{0}, {6}},
         "A:0 5 6"},
        {"a wall stops the line, and the cells beyond are not reached around it",
         open5,
         CellTypeMap::Square,
         {},
         {{1, 1}},
         {{0}, {4}, {9}},
         "A:0 1"},
        {"lost off the board and found again next to the end goes on from there",
         open5,
         CellTypeMap::Square,
         {},
         {},
         {{0}, {1}, {1, 0.0f, 2.0f}, {2, 0.0f, 2.0f}, {2}},
         "A:0 1 2"},
        {"lost off the board and found again far away: the gap is filled",
         open5,
         CellTypeMap::Square,
         {},
         {},
         {{0}, {1}, {1, 0.0f, 2.0f}, {4, 0.0f, 2.0f}, {4}},
         "A:0 1 2 3 4"},
        {"hexagonal: a straight run crosses the odd columns' lower cells",
         hex,
         CellTypeMap::Hexa,
         {},
         {},
         {{0, 0.08f, -0.06f}, {4, 0.08f, -0.06f}},
         "A:0 6 2 8 4"},
        {"hexagonal: through a corner of three into the cell it goes on in",
         hex,
         CellTypeMap::Hexa,
         {},
         {},
         {{0, 0.2f, 0.1f}, {0, 0.7667f, -0.1f}},
         "A:0 6"},
        {"hexagonal: fast down and along to the other dot",
         hex,
         CellTypeMap::Hexa,
         {},
         {},
         {{0}, {5, 0.0f, 0.1f}, {9}},
         "A:0 5 6 7 8 9"},
    };
    // Writes each line as its colour letter and cell ids. In the cases with two lines b stands
    // before a, because b was drawn first; the expected texts depend on that order as well as on
    // the cells.
    auto linesText = [this]() {
        std::string out;
        for (const auto& [color, line] : view.GetLineProcess()->GetLinesData()) {
            out += std::string(out.empty() ? "" : " | ") + static_cast<char>('A' + color) + ":";
            for (std::size_t i = 0; i < line.size(); ++i)
                out += (i ? " " : "") + std::to_string(view.GetLineProcess()->PositionToCellIndex(line[i]));
        }
        return out;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built here and not through Open, because the walls have to be in the level before the
        // controller receives it. Only the named cell's side of the edge is locked, and at()
        // throws on an edge number that does not exist.
        level = PictureLevel(c.picture, c.kind);
        for (const Wall& w : c.walls)
            level.FindCell(w.cell)->edgesLock.at(static_cast<std::size_t>(w.edge)) = true;
        view.OpenLevel(level);
        for (const auto& drag : c.before) Drag(drag);
        auto at = [&](const Sample& s) { return C(s.cell) + Vector2{s.dx, s.dy}; };
        view.OnFingerDown(at(c.samples.front()), false);
        // Stops one short of the end: the last sample goes to the lift, which must draw up to its
        // position like a move. A case with two samples sends no move at all, so its whole line,
        // such as the staircase from 0 to 24, is drawn by the lift.
        for (std::size_t i = 1; i + 1 < c.samples.size(); ++i) view.OnFingerUpdate(at(c.samples[i]));
        view.OnFingerUp(at(c.samples.back()));
        EXPECT_EQ(linesText(), c.expected);
    }
}

TEST_F(GameViewTest, TouchDownVibratesTheDotsOfTheColour) {
    Open(kTwoColours);
    view.OnFingerDown(C(0), false);
    // Both ends of the touched colour react, though the finger is on one of them, and the touch
    // alone is enough: no move or lift has been sent yet.
    EXPECT_EQ(dots.At(C(0), 0)->vibrates, 1);
    EXPECT_EQ(dots.At(C(2), 0)->vibrates, 1);
    EXPECT_EQ(dots.At(C(3), 1)->vibrates, 0);
}

TEST_F(GameViewTest, AnUnfinishedLineShowsOneMiniDotAtItsLooseEnd) {
    Open(kTwoColours);
    // Cell 4 has 1, 3, 5 and 7 as neighbours while b's other dot is 8, so the lift leaves the line
    // unfinished and does not start the automatic completion.
    Drag({3, 4});
    ASSERT_EQ(minis.Active().size(), 1u);
    EXPECT_EQ(minis.Active()[0]->colorIndex, 1);
    EXPECT_TRUE(Near(minis.Active()[0]->position, C(4)));
    EXPECT_EQ(moves.Value(), 0) << "an unjoined stroke costs no move";
    EXPECT_EQ(guide.starts, 0) << "its end dot is not next to the loose end";

    // Taking the line up again at its loose end hides the mini dot.
    view.OnFingerDown(C(4), false);
    EXPECT_TRUE(minis.Active().empty());
    view.OnFingerUpdate(C(5));
    view.OnFingerUpdate(C(8));
    view.OnFingerUp();
    EXPECT_TRUE(minis.Active().empty()) << "a line between its two dots shows none";
}

TEST_F(GameViewTest, JoiningALineFillsItsCellsCountsAMoveAndAnimatesItsDots) {
    Open(kTwoColours);
    Drag({0, 1, 2});
    EXPECT_EQ(connected, std::vector<int>{0});
    EXPECT_EQ(moves.Value(), 1);
    for (int id : {0, 1, 2}) EXPECT_EQ(bg.FillAt(C(id)), 0) << id;
    // The total guards against fills outside the line, which the three lookups above would miss.
    EXPECT_EQ(bg.FillCount(), 3u);
    EXPECT_EQ(dots.At(C(0), 0)->connected, 1);
    EXPECT_EQ(dots.At(C(2), 0)->connected, 1);
    EXPECT_EQ(dots.At(C(3), 1)->connected, 0);
    ASSERT_TRUE(view.CurrentUndoHelper()->CanUndo());
    ASSERT_EQ(lines.lines.size(), 1u);
    EXPECT_EQ(lines.lines[0].line.size(), 3u);
}

TEST_F(GameViewTest, CuttingALineClearsTheFillsItLost) {
    Open({"AbA", "BbB"});
    Drag({0, 1, 2});
    // The lift at cell 1 completes nothing, as b's other dot, 5, is not next to it. Both cells a
    // lost change: 1 goes over to b, and 2 becomes empty although no line of b reaches it.
    Drag({3, 4, 1});  // b runs up into a's middle cell and cuts a there
    EXPECT_EQ(bg.FillAt(C(0)), -1) << "a is left with its dot alone, which shows no fill";
    EXPECT_EQ(bg.FillAt(C(1)), 1);
    EXPECT_EQ(bg.FillAt(C(2)), -1);
    EXPECT_EQ(bg.FillAt(C(4)), 1);
}

TEST_F(GameViewTest, ConnectingTheLastColourAnimatesEveryColourAndWinsPerfect) {
    Open(kTwoColours);
    Drag({0, 1, 2});
    // Joining every colour is not enough to win; each cell has to be covered too. The next board
    // has six cells and two lines of three, so the same two strokes fill it.
    Drag({3, 4, 5, 8});  // joined, but 6 and 7 stay empty
    EXPECT_EQ(winEvents, 0);
    EXPECT_FALSE(view.IsWinningCurrentLevel());
    Open({"AaA", "BbB"});
    Drag({0, 1, 2});
    Drag({3, 4, 5});
    EXPECT_EQ(winEvents, 1);
    EXPECT_TRUE(view.IsWinningCurrentLevel());
    // Joining a animates its dots at once, and the win animates them again. Joining b is what
    // completes the board, so its dots play once in all and not twice.
    EXPECT_EQ(dots.At(C(0), 0)->connected, 2) << "connected once for itself, once with the whole board";
    EXPECT_EQ(dots.At(C(3), 1)->connected, 1);
    EXPECT_EQ(progress.scores.GetLevelScore("pic"), PassedEnum::PassedPerfect);
    EXPECT_EQ(winEffect.shown, "perfect");
    EXPECT_EQ(winEffect.orthographicSize, 6.5f);
    EXPECT_EQ(winEffect.position, (Packs::Vector3{1.5f, -1.5f, 0}));
}

TEST_F(GameViewTest, HexagonalBoardsPlayTheHexagonalConnection) {
    Open({"AaA", "BbB"}, CellTypeMap::Hexa);
    Drag({0, 1, 2});
    EXPECT_EQ(dots.At(C(0), 0)->connectedHexa, 1);
    EXPECT_EQ(dots.At(C(0), 0)->connected, 0);
}

TEST_F(GameViewTest, AWonLevelIgnoresTouchesHintAndUndo) {
    Open({"AaA", "BbB"});
    Drag({0, 1, 2});
    Drag({3, 4, 5});
    ASSERT_TRUE(view.IsWinningCurrentLevel());
    // Taken after the win and compared twice, so neither the ignored touches nor the refused hint
    // and undo can have changed a line.
    const LineMap before = view.GetLineProcess()->GetLinesData();
    view.OnFingerDown(C(0), false);
    view.OnFingerUpdate(C(1));
    view.OnFingerUp();
    EXPECT_EQ(view.GetLineProcess()->GetLinesData(), before);
    EXPECT_FALSE(finger.shown);

    // Starts only now, so the list holds nothing from the play before. The two refusals have
    // different texts, which shows that the hint and the undo each reported their own.
    Packs::LogCapture log;
    EXPECT_FALSE(view.Hint());
    view.Undo();
    EXPECT_EQ(log.Texts(Packs::LogLevel::Warning),
              (std::vector<std::string>{"User already win this level!!", "User already win this level"}));
    EXPECT_EQ(view.GetLineProcess()->GetLinesData(), before);
}

TEST_F(GameViewTest, WinCounters) {
    struct Case {
        PassedEnum previous;
        bool perfect;  // won with no more moves than colours this time
        int wins, perfectWins;
    };
    // A win is counted only if it improves on the stored result. Going from Passed to perfect
    // raises both counters, so a level won plainly and later perfectly adds two to the wins in
    // all. Repeating a result, or winning plainly after a perfect win, adds nothing.
    const Case cases[] = {
        {PassedEnum::None, false, 1, 0},         {PassedEnum::None, true, 1, 1},
        {PassedEnum::Passed, true, 1, 1},        {PassedEnum::Passed, false, 0, 0},
        {PassedEnum::PassedPerfect, true, 0, 0}, {PassedEnum::PassedPerfect, false, 0, 0},
    };
    const LevelData board = PictureLevel({"AaA", "BbB"});
    for (const Case& c : cases) {
        // The controller and its saved values live through all the cases, so the score and both
        // counters are put back before each one. The move count needs no such line, as opening a
        // level sets it to zero.
        progress.scores.ClearData();
        if (c.previous != PassedEnum::None) progress.scores.SetLevelScore(board, c.previous);
        wins.SetValue(0);
        perfectWins.SetValue(0);
        level = board;
        view.OpenLevel(board);
        // With this extra stroke the level takes three moves for two colours, one above the limit
        // for a perfect win; without it the count is two, exactly at the limit.
        if (!c.perfect) Drag({0, 1, 2});  // a joined stroke retraced later costs a move more
        Drag({0, 1, 2});
        Drag({3, 4, 5});
        const std::string name =
            std::to_string(static_cast<int>(c.previous)) + (c.perfect ? " perfect" : " plain");
        ASSERT_TRUE(view.IsWinningCurrentLevel()) << name;
        EXPECT_EQ(wins.Value(), c.wins) << name;
        EXPECT_EQ(perfectWins.Value(), c.perfectWins) << name;
        // The stored result follows the win just played, whatever was there before: in the last
        // case it ends as Passed although PassedPerfect was set at the start.
        EXPECT_EQ(progress.scores.GetLevelScore("pic"),
                  c.perfect ? PassedEnum::PassedPerfect : PassedEnum::Passed)
            << name;
        EXPECT_EQ(winEffect.shown, c.perfect ? "perfect" : "normal") << name;
    }
}

TEST_F(GameViewTest, WinCountersNeedBothValuesConfigured) {
    // The last value is null, so the wins are not counted either, even though that value is
    // present. The score does not depend on the counters and is still stored. This controller
    // shares the fakes with the fixture's own, which opens no level in this test.
    GameView lone({session, progress.scores, moves, hexa, &circleTheme, &wins, nullptr});
    lone.BindViews(Views());
    lone.OnEnable();
    level = PictureLevel({"AaA", "BbB"});
    lone.OpenLevel(level);
    Drag(lone, {0, 1, 2});
    Drag(lone, {3, 4, 5});
    ASSERT_TRUE(lone.IsWinningCurrentLevel());
    EXPECT_EQ(wins.Value(), 0);
    EXPECT_EQ(progress.scores.GetLevelScore("pic"), PassedEnum::PassedPerfect);
}

TEST_F(GameViewTest, TheResultIsStoredBeforeTheWinEventAndTheTimerIsPaused) {
    session.SetCurrentPlayMode(Packs::PlayMode::TimeTrial);
    int pauses = 0;
    session.PauseTimerEvent.Subscribe([&]() { ++pauses; });
    // These checks run while the event is being raised, so they see what was done before it, not
    // merely what is true once the stroke is over. The count at the end proves that the event
    // came, without which they would never have run.
    view.onWinEvent.Subscribe([&]() {
        EXPECT_EQ(progress.scores.GetLevelScore("pic"), PassedEnum::PassedPerfect);
        EXPECT_EQ(pauses, 1);
    });
    Open({"AaA", "BbB"});
    Drag({0, 1, 2});
    Drag({3, 4, 5});
    EXPECT_EQ(winEvents, 1);
}

TEST(CompareListSwapTest, SameOrderOrReversed) {
    struct Case {
        std::vector<int> solution, line;
        bool equal;
    };
    // A line may be drawn from either dot, so the full reverse counts as equal. Having the same
    // cells is not enough: {3, 1, 2} and {2, 1, 3} hold them all and still differ, and a line that
    // is only the start of the solution is incomplete. {1, 2, 1} covers repeated values.
    const Case cases[] = {
        {{}, {}, true},
        {{1, 2, 3}, {1, 2, 3}, true},
        {{1, 2, 3}, {3, 2, 1}, true},
        {{1, 2, 3}, {1, 2}, false},
        {{1, 2, 3}, {1, 3, 2}, false},
        {{1, 2, 3}, {3, 1, 2}, false},
        {{1, 2, 3}, {2, 1, 3}, false},
        {{1, 2, 1}, {1, 2, 1}, true},
        {{4}, {4}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(GameView::CompareListSwap(c.solution, c.line), c.equal);
}

TEST_F(GameViewTest, HintPicksTheFirstColourThatDiffersFromItsSolution) {
    Open({"AaA", "BbB", "CcC"});
    // Cell ids run against the solution here, so the hint passes over a only if a reversed line
    // counts as complete. The next stroke is let go beside b's end dot 5, which starts the guide,
    // but the fake guide waits for Finish, so b is still half drawn when the hint is asked for.
    Drag({2, 1, 0});  // a drawn from its end dot back to its start: complete
    Drag({3, 4});     // b half drawn
    EXPECT_TRUE(view.Hint());
    EXPECT_TRUE(view.CheckColorCompleted(1));
    // One tick for each end of the hinted line, none for its middle cell, each carrying the colour
    // so that it can be removed with it.
    ASSERT_EQ(ticks.marks.size(), 2u);
    EXPECT_EQ(ticks.marks[0].second, 1);
    EXPECT_TRUE(Near(ticks.marks[0].first, C(3)));
    EXPECT_TRUE(Near(ticks.marks[1].first, C(5)));
    EXPECT_TRUE(dots.At(C(3), 1)->letterHidden);
    EXPECT_TRUE(dots.At(C(5), 1)->letterHidden);
    EXPECT_FALSE(dots.At(C(0), 0)->letterHidden);
    EXPECT_EQ(moves.Value(), 1 + 1) << "a's joined stroke and the hint";
    EXPECT_EQ(dots.At(C(3), 1)->connected, 1);
    EXPECT_EQ(bg.FillAt(C(5)), 1);

    view.Hint();
    EXPECT_TRUE(view.CheckColorCompleted(2));
    EXPECT_EQ(winEvents, 1) << "the last hint fills the board";
}

TEST_F(GameViewTest, HintWithEveryColourCompleteIsRefused) {
    // Both colours joined along their solutions, two cells of no colour left empty: not won.
    Open({"AA", "BB", ".."});
    Drag({0, 1});
    Drag({3, 2});
    ASSERT_FALSE(view.IsWinningCurrentLevel());
    const int movesBefore = moves.Value();
    Packs::LogCapture log;
    // The two empty cells matter: on a full board the win would be noticed first and the refusal
    // would carry the other warning. A refused hint takes no move and leaves no tick.
    EXPECT_FALSE(view.Hint());
    EXPECT_EQ(log.Texts(Packs::LogLevel::Warning),
              std::vector<std::string>{
                  "Cannot Hint Because Cannot Find Color Not Complete!=>All Color Completed!"});
    EXPECT_EQ(moves.Value(), movesBefore);
    EXPECT_TRUE(ticks.marks.empty());
}

// The hint button wired to the session as the game wires it: a hint the board refuses costs nothing.
TEST_F(GameViewTest, ARefusedHintIsNotSpent) {
    Packs::SavedDataIntObject hintCount(&storage, "HintCount", 3);
    HintCaller caller({hintCount, nullptr, nullptr, [this]() { return session.Hint(); }});
    // Hints are free in a debug build by default, so the count would not move and the test would
    // say nothing about payment.
    caller.isDebugBuild = false;
    session.RegisterGameView(&view);

    Open({"AaA", "BbB"});
    caller.CallHint();
    EXPECT_EQ(hintCount.Value(), 2) << "an accepted hint is paid";
    EXPECT_TRUE(view.CheckColorCompleted(0));

    Drag({3, 4, 5});
    ASSERT_TRUE(view.IsWinningCurrentLevel());
    caller.CallHint();
    EXPECT_EQ(hintCount.Value(), 2) << "a won level refuses the hint";
}

TEST_F(GameViewTest, HintOfASolutionOfOnePositionOrNoneDoesNothing) {
    LevelData l = PictureLevel({"AaA"});
    // Colour 0's solution is a single cell: its only dot is both ends.
    l.cells[1].idColor0 = 1;
    l.cells[2].idColor0 = 1;
    l.cells[2].activeDot = 0;
    // Cells 1 and 2 were handed to colour 1, which is not listed, so colour 0 with its single cell
    // is the only line colour left. Nothing can be drawn for it, and the attempt must leave
    // neither an undo step nor a move.
    l.idLineColors = {0};
    level = l;
    view.OpenLevel(l);
    EXPECT_FALSE(view.Hint());
    EXPECT_FALSE(view.CurrentUndoHelper()->CanUndo());
    EXPECT_TRUE(ticks.marks.empty());
    EXPECT_EQ(moves.Value(), 0);
}

TEST_F(GameViewTest, HintTicksNeedTheCircleThemeAndGoWhenItChanges) {
    circleTheme.SetValue(false);
    Open(kTwoColours);
    view.Hint();
    EXPECT_TRUE(ticks.marks.empty());
    circleTheme.SetValue(true);
    // A fresh board takes away the line of the first hint, so the two marks counted next come from
    // one hint made with the theme on.
    Open(kTwoColours);
    view.Hint();
    EXPECT_EQ(ticks.marks.size(), 2u);
    // The marks go as soon as the value changes, with no new level and no other call to the
    // controller in between.
    circleTheme.SetValue(false);
    EXPECT_TRUE(ticks.marks.empty());
}

TEST_F(GameViewTest, RedrawingAHintedColourDropsItsTicksAndShowsItsLetters) {
    Open(kTwoColours);
    view.Hint();
    ASSERT_EQ(ticks.marks.size(), 2u);
    // Touching the dot starts the colour anew, so everything the hint left for it goes at the
    // touch itself; the checks stand before the lift for that reason.
    view.OnFingerDown(C(0), false);
    EXPECT_TRUE(ticks.marks.empty());
    EXPECT_FALSE(dots.At(C(0), 0)->letterHidden);
    EXPECT_EQ(bg.FillAt(C(1)), -1) << "the colour's fills are cleared while it is redrawn";
    view.OnFingerUp();
}

TEST_F(GameViewTest, UndoRules) {
    Open(kTwoColours);
    {
        // The block ends the capture with this first refusal, and the undo steps below run outside
        // it.
        Packs::LogCapture log;
        view.Undo();
        EXPECT_TRUE(log.Contains(Packs::LogLevel::Warning, "Cannot Undo Because Not Enough SnapShoot!"));
    }
    Drag({0, 1, 2});
    // An unjoined stroke costs no move but is still a step that can be undone, so two undos are
    // needed to return to the empty board.
    Drag({3, 4});
    view.Undo();  // back to a alone
    LineMap now = view.GetLineProcess()->GetLinesData();
    ASSERT_EQ(now.size(), 1u);
    EXPECT_EQ(now[0].colorIndex, 0);
    EXPECT_TRUE(minis.Active().empty()) << "the mini dot of the undone stroke is gone";
    EXPECT_EQ(bg.FillAt(C(4)), -1);
    EXPECT_EQ(bg.FillAt(C(1)), 0);

    view.Undo();  // the first change: an empty board
    EXPECT_TRUE(view.GetLineProcess()->GetLinesData().empty());
    EXPECT_EQ(bg.FillCount(), 0u);
    EXPECT_EQ(lines.lines.size(), 0u);
    EXPECT_FALSE(view.CurrentUndoHelper()->CanUndo());
}

TEST_F(GameViewTest, UndoOfAHintShowsTheLettersAgain) {
    Open(kTwoColours);
    view.Hint();
    ASSERT_TRUE(dots.At(C(0), 0)->letterHidden);
    view.Undo();
    EXPECT_FALSE(dots.At(C(0), 0)->letterHidden);
    EXPECT_FALSE(dots.At(C(2), 0)->letterHidden);
    EXPECT_TRUE(view.GetLineProcess()->GetLinesData().empty());
}

TEST_F(GameViewTest, UndoRestoresMiniDotsAtLooseEnds) {
    Open(kTwoColours);
    Drag({3, 4});
    Drag({0, 1, 2});
    // Only a's stroke is taken back, so b is again the line with a loose end. Exactly one mini dot
    // is expected: restoring must not add a second on top of one already shown.
    view.Undo();
    ASSERT_EQ(minis.Active().size(), 1u);
    EXPECT_TRUE(Near(minis.Active()[0]->position, C(4)));
}

TEST_F(GameViewTest, AutomaticCompletionRunsAfterTheGuideAndConnectsOnce) {
    Open({"AaA", "BbB"});
    // The lift only starts the guide from cell 1 to cell 2. Until it finishes the colour is not
    // reported as connected, so a level can be closed or changed in between; the cell's fill and
    // the single move are checked after Finish.
    Drag({0, 1});  // released next to its own end dot
    ASSERT_EQ(guide.starts, 1);
    EXPECT_TRUE(Near(guide.start, C(1)));
    EXPECT_TRUE(Near(guide.end, C(2)));
    ASSERT_EQ(lines.autoFills.size(), 1u);
    EXPECT_EQ(lines.autoFills[0].first, 0);
    EXPECT_TRUE(minis.Active().empty());
    EXPECT_TRUE(connected.empty());

    guide.Finish();
    EXPECT_EQ(connected, std::vector<int>{0});
    EXPECT_EQ(bg.FillAt(C(2)), 0);
    EXPECT_EQ(moves.Value(), 1);
    EXPECT_TRUE(view.CheckColorCompleted(0));
}

TEST_F(GameViewTest, AGuideFinishingAfterTheLevelChangedDoesNothing) {
    Open({"AaA", "BbB"});
    Drag({0, 1});
    // The same picture again, so a late completion would fit the new board perfectly. It has to be
    // dropped because it belongs to the earlier opening, not because its cells do not match.
    Open({"AaA", "BbB"});
    guide.Finish();
    EXPECT_TRUE(connected.empty());
    EXPECT_TRUE(view.GetLineProcess()->GetLinesData().empty());
}

TEST_F(GameViewTest, CloseLevelClearsTheBoardButKeepsTheLevel) {
    Open(kTwoColours);
    Drag({3, 4});
    int closes = 0;
    view.onTriggerCloseLevel.Subscribe([&]() { ++closes; });
    view.CloseLevel();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(bg.clears, 1);
    // One setup came from opening and one from closing, so closing also sets the camera up again.
    EXPECT_EQ(cam.setups, 2);
    EXPECT_TRUE(dots.Active().empty());
    EXPECT_TRUE(minis.Active().empty());
    EXPECT_EQ(lines.stops, 1);
    ASSERT_NE(view.CurrentLevelData(), nullptr);
    EXPECT_EQ(view.CurrentLevelData()->id, "pic");
}

TEST_F(GameViewTest, WithoutViewsALevelDoesNotOpenAndSaysSo) {
    // The theme and both counters are left out as well, which is allowed. Opening is refused as a
    // whole: the error names the level, and the controller does not claim to have a generated one.
    GameView lone({session, progress.scores, moves, hexa});
    Packs::LogCapture log;
    lone.OpenLevel(PictureLevel({"AaA", "BbB"}));
    EXPECT_FALSE(lone.GeneratedLevel());
    EXPECT_EQ(log.Texts(Packs::LogLevel::Error),
              std::vector<std::string>{"Cannot Open A Level Without Board Views: pic"});

    // A scene's views go with it: the controller keeps no reference to them.
    Open({"AaA", "BbB"});
    view.UnbindViews();
    EXPECT_FALSE(view.ViewsBound());
    const int setupsBefore = cam.setups;
    // Neither a stroke nor an opening may reach the fakes now, and the camera count would show the
    // latter. Binding the views again is enough to play on; enabling a second time is not needed.
    Drag({0, 1, 2});
    view.OpenLevel(level);
    EXPECT_EQ(cam.setups, setupsBefore);
    view.BindViews(Views());
    Open({"AaA", "BbB"});
    EXPECT_EQ(cam.setups, setupsBefore + 1);
}

// Does not use the fixture, whose constructor binds the views. The log must stay empty, so without
// a level the hint and the undo are silent, unlike on a won board, where each gives a warning.
TEST(GameViewWithoutLevelTest, TouchesHintAndUndoBeforeAnyLevelDoNothing) {
    MemoryStorage storage;
    ProgressFixture progress;
    GameViewInstance session;
    Packs::SavedDataIntObject moves(&storage, "Moves", 0);
    Packs::SavedDataBoolObject hexa(&storage, "Hexa", false);
    GameView view({session, progress.scores, moves, hexa});
    view.OnEnable();
    Packs::LogCapture log;
    view.OnFingerDown({0, 0}, false);
    view.OnFingerUpdate({0, 0});
    view.OnFingerUp();
    view.Hint();
    view.Undo();
    EXPECT_FALSE(view.GeneratedLevel());
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace GameComponents
