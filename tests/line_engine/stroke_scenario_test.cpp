// Stroke scenarios: pen commands on small boards, checking the resulting lines and the events raised.
#include <gtest/gtest.h>

#include "stroke_board.h"

using StrokeTest::StrokeBoard;

namespace {

// Locks one edge as seen from one cell; the cell across the border keeps its own flag open. Wall
// rows therefore come in pairs: {2, 1} and {3, 3} both close the border between cells 2 and 3 of a
// one-row board, the first from the near side of a stroke going right, the second from the far
// side.
struct Wall {
    int cell;
    // On the square boards 1 faces the next column and 3 the previous one. On the hexagonal board
    // 2 leads from cell 1 to cell 2, and 5 leads from cell 2 back to cell 1.
    int edge;
};

// The table fills this struct by position, and setup, act and the expected texts share one type,
// so swapping two of those fields would still compile and quietly check the wrong text.
struct Scenario {
    const char* name;
    std::vector<std::string> board;
    int cellType;                // 0 square, 1 hexagonal
    std::vector<Wall> walls;     // one side of an edge each
    const char* setup;           // commands whose events are not checked
    const char* act;             // commands whose events are checked
    // Holds one colour at most, such as "A:0 1 2", and must be empty when act ends with the pen
    // up.
    const char* expectedStroke;  // the stroke in progress after the commands ("" when none)
    // Includes the stroke in progress and shows other lines as it cuts them. The order counts: a
    // colour drawn again moves to the end, as in "B:2 3 | A:1 0".
    const char* expectedLines;   // GetLinesData() after the commands
    const char* expectedEvents;  // events of `act`, in order
};

// Square boards, cell ids row by row.
const std::vector<std::string> kRow5 = {"A . . . a"};  // 0 1 2 3 4
// A stroke stopped at 2 sits beside the end dot at 3, so lifting there asks for completion unless
// the border between 2 and 3 is locked on either side.
const std::vector<std::string> kRow4 = {"A . . a"};    // 0 1 2 3
// The second row offers a way round: with the border between 1 and 2 locked, "m2 m4" fails on its
// first move and still gets 0 1 4 from the second.
const std::vector<std::string> kTwoRows = {
    "A . .",  // 0 1 2
    ". . a",  // 3 4 5
};
// B's dot at 2 touches cell 1, so A's stroke 0 1 can try to enter it directly and must stay as it
// is.
const std::vector<std::string> kTwoColours = {
    "A . B",  // 0 1 2
    "a . b",  // 3 4 5
};
// Used for moving on after the join at 6. The reached dot is left out when the nearest point is
// sought, so from 0 1 4 3 6 a move to 7 finds 4, right above it, and gives 0 1 4 7, dropping 3.
const std::vector<std::string> kCorner = {
    "A . .",  // 0 1 2
    ". . .",  // 3 4 5
    "a . .",  // 6 7 8
};
// B's route 6 3 4 5 8 takes the whole middle row, so A going down from 1 to 4 leaves B with 6 3.
// Until the pen is lifted that cut is only shown: going back to 1 brings B back whole.
const std::vector<std::string> kCrossing = {
    "A . a",  // 0 1 2
    ". . .",  // 3 4 5
    "B . b",  // 6 7 8
};
// The stroke 0 1 2 5 4 3 doubles back, so the route from 3 to 8 runs over its own cells 4 and 5.
// Each one shortens the stroke, down to 0 1 2 5, before 8 is added.
const std::vector<std::string> kTall = {
    "A . .",  // 0 1 2
    ". . .",  // 3 4 5
    ". . .",  // 6 7 8
    "a . .",  // 9 10 11
};
// From 1 neither try reaches 11: the column is blocked by B's dot, and the band of all rows loses
// 2 and 7 to B's line, leaving 1 only 0 to go to.
const std::vector<std::string> kBoxedIn = {
    ". . . b .",  // 0 1 2 3 4
    "A B . . .",  // 5 6 7 8 9
    ". . . . a",  // 10 11 12 13 14
};
// This board and the next differ in cell 2 alone. From 1 to 5 the open one gives 1 2 5 and this
// one 1 4 5, which shows that the hole causes the detour.
const std::vector<std::string> kHoleInCorner = {
    "A . #",  // 0 1 2
    ". . .",  // 3 4 5
    ". . a",  // 6 7 8
};
const std::vector<std::string> kOpenCorner = {
    "A . .",  // 0 1 2
    ". . .",  // 3 4 5
    ". . a",  // 6 7 8
};
// Either colour may cross cell 4, but not both at once: after B joins over 3 4 5, A's stroke 1 4 7
// leaves B with just 3.
const std::vector<std::string> kBridge = {
    ". A .",    // 0 1 2
    "B +ab b",  // 3 4 5   (4 is a bridge of colours a and b)
    ". a .",    // 6 7 8
};
// Two joined lines cover all four cells, so the second join wins. Two moves for two colours is
// PassedPerfect; drawing A once more makes three moves and gives Passed.
const std::vector<std::string> kFull = {
    "A a",  // 0 1
    "B b",  // 2 3
};
// Hexagonal: odd columns sit half a cell higher. Cell 1 (odd column) touches 0 and 2 on its lower
// left and lower right; 4 lies below 1 and touches 2 on its upper right.
const std::vector<std::string> kHex = {
    "A . a",  // 0 1 2
    ". . .",  // 3 4 5
};

// The rows copy the board constants, which must stay defined above this array because objects in
// one file are initialised in order of definition. The events also pin down which refused moves
// are announced: a jump from a lone dot or a move into a wall raises Lines though the stroke is
// unchanged, while repeating the same cell or touching another colour's dot raises nothing.
const Scenario kScenarios[] = {
    {"extension",
     kRow5,
     0,
     {},
     "",
     "d0 m1 m2",
     "A:0 1 2",
     "A:0 1 2",
     "Vibrate(#0,A) Vibrate(#4,A) Lines Start(A) Lines Lines"},
    {"back onto an earlier position", kRow5, 0, {}, "d0 m1 m2 m3", "m1", "A:0 1", "A:0 1", "Lines"},
    {"back onto the start dot", kRow5, 0, {}, "d0 m1 m2 m3", "m0", "A:0", "A:0", "Lines"},
    {"same position again raises nothing", kRow5, 0, {}, "d0 m1", "m1", "A:0 1", "A:0 1", ""},
    {"a stroke that is only its dot cannot jump", kRow5, 0, {}, "d0", "m2", "A:0", "A:0", "Lines"},
    {"reach the other dot from a neighbour",
     kRow5,
     0,
     {},
     "d0 m1 m2 m3",
     "m4 u",
     "",
     "A:0 1 2 3 4",
     "Lines Moves Connected(A) Finish(A) Win(PassedPerfect)"},
    {"reach the other dot from afar walks the path",
     kRow5,
     0,
     {},
     "d0 m1",
     "m4",
     "A:0 1 2 3 4",
     "A:0 1 2 3 4",
     "Lines"},
    {"path walk stops at a wall on the near side",
     kRow5,
     0,
     {{2, 1}},
     "d0 m1",
     "m4",
     "A:0 1 2",
     "A:0 1 2",
     "Lines"},
    {"path walk stops at a wall on the far side",
     kRow5,
     0,
     {{3, 3}},
     "d0 m1",
     "m4",
     "A:0 1 2",
     "A:0 1 2",
     "Lines"},
    {"neighbour behind a wall on the near side, then an open one",
     kTwoRows,
     0,
     {{1, 1}},
     "d0 m1",
     "m2 m4",
     "A:0 1 4",
     "A:0 1 4",
     "Lines Lines"},
    {"neighbour behind a wall on the far side, then an open one",
     kTwoRows,
     0,
     {{2, 3}},
     "d0 m1",
     "m2 m4",
     "A:0 1 4",
     "A:0 1 4",
     "Lines Lines"},
    {"another colour's dot is refused without an event",
     kTwoColours,
     0,
     {},
     "d0 m1",
     "m2",
     "A:0 1",
     "A:0 1",
     ""},
    {"dragging on past the reached dot re-routes from the nearest point",
     kCorner,
     0,
     {},
     "d0 m3 m6",
     "m7",
     "A:0 3 4 7",
     "A:0 3 4 7",
     "Lines"},
    {"re-route keeps only the route from the nearest point",
     kCorner,
     0,
     {},
     "d0 m1 m4 m3 m6",
     "m7",
     "A:0 1 4 7",
     "A:0 1 4 7",
     "Lines"},
    {"jumping on from the reached dot steps back off it",
     kCorner,
     0,
     {},
     "d0 m3 m6",
     "m8",
     "A:0 3 4 5 8",
     "A:0 3 4 5 8",
     "Lines"},
    {"path walk coming back onto the stroke shortens it and goes on",
     kTall,
     0,
     {},
     "d0 m1 m2 m5 m4 m3",
     "m8",
     "A:0 1 2 5 8",
     "A:0 1 2 5 8",
     "Lines"},
    {"a jump with no route from the last cell re-routes from the nearest point",
     kBoxedIn,
     0,
     {},
     "d6 m7 m2 m3 u d5 m0 m1",
     "m11",
     "A:5 10 11",
     "B:6 7 2 3 | A:5 10 11",
     "Lines"},
    {"a jump never runs through a hole",
     kHoleInCorner,
     0,
     {},
     "d0 m1",
     "m5",
     "A:0 1 4 5",
     "A:0 1 4 5",
     "Lines"},
    {"the same jump without the hole", kOpenCorner, 0, {}, "d0 m1", "m5", "A:0 1 2 5", "A:0 1 2 5", "Lines"},
    {"other lines are shown cut, restored, then cut for good",
     kCrossing,
     0,
     {},
     "d6 m3 m4 m5 m8 u",
     "d0 m1 m4 ? m1 ? m4 u",
     "",
     "B:6 3 | A:0 1 4",
     "Vibrate(#0,A) Vibrate(#2,A) Lines Start(A) Lines Lines {B:6 3 | A:0 1 4} Lines {B:6 3 4 5 8 | A:0 1} "
     "Lines ShowMiniDot(A,#4) Finish(A)"},
    {"pen-down on a joined colour's dot restarts it",
     kCrossing,
     0,
     {},
     "d6 m3 m4 m5 m8 u",
     "d8",
     "B:8",
     "B:8",
     "HideMiniDot(#8,B) Vibrate(#8,B) Vibrate(#6,B) Lines Start(B)"},
    {"tapping a dot costs no move and joins nothing",
     kCrossing,
     0,
     {},
     "d6 m3 m4 m5 m8 u",
     "d8 u",
     "",
     "B:8",
     "HideMiniDot(#8,B) Vibrate(#8,B) Vibrate(#6,B) Lines Start(B) Finish(B)"},
    {"touching a joined line and lifting costs a move",
     kCrossing,
     0,
     {},
     "d6 m3 m4 m5 m8 u",
     "d4 u",
     "",
     "B:6 3 4 5 8",
     "HideMiniDot(#8,B) Lines Start(B) Moves Connected(B) Finish(B)"},
    {"touching the middle of a line and moving cuts it back",
     kCrossing,
     0,
     {},
     "d6 m3 m4 m5 m8 u",
     "d4 m3",
     "B:6 3",
     "B:6 3",
     "HideMiniDot(#8,B) Lines Start(B) Lines"},
    {"pen-down on an empty cell raises nothing", kCrossing, 0, {}, "", "d4 m5 u", "", "", ""},
    {"a stroke left next to its other dot asks for completion",
     kRow4,
     0,
     {},
     "d0 m1 m2",
     "u",
     "",
     "A:0 1 2",
     "ShowMiniDot(A,#2) Auto(A,#3) Finish(A)"},
    {"no completion across a wall on the near side",
     kRow4,
     0,
     {{2, 1}},
     "d0 m1 m2",
     "u",
     "",
     "A:0 1 2",
     "ShowMiniDot(A,#2) Finish(A)"},
    {"no completion across a wall on the far side",
     kRow4,
     0,
     {{3, 3}},
     "d0 m1 m2",
     "u",
     "",
     "A:0 1 2",
     "ShowMiniDot(A,#2) Finish(A)"},
    {"hexagonal: completion next to the dot",
     kHex,
     1,
     {},
     "d0 m1",
     "u",
     "",
     "A:0 1",
     "ShowMiniDot(A,#1) Auto(A,#2) Finish(A)"},
    {"hexagonal: no completion across a wall",
     kHex,
     1,
     {{1, 2}},
     "d0 m1",
     "u",
     "",
     "A:0 1",
     "ShowMiniDot(A,#1) Finish(A)"},
    {"backing off the reached dot before lifting counts no move",
     kRow4,
     0,
     {},
     "d0 m1 m2 m3",
     "m2 u",
     "",
     "A:0 1 2",
     "Lines ShowMiniDot(A,#2) Auto(A,#3) Finish(A)"},
    {"perfect when moves equal colours",
     kFull,
     0,
     {},
     "d0 m1 u",
     "d2 m3 u",
     "",
     "A:0 1 | B:2 3",
     "Vibrate(#2,B) Vibrate(#3,B) Lines Start(B) Lines Moves Connected(B) Finish(B) Win(PassedPerfect)"},
    {"one move more is a plain pass; the re-drawn colour ends last",
     kFull,
     0,
     {},
     "d0 m1 u d2 m3 u",
     "d1 m0 u",
     "",
     "B:2 3 | A:1 0",
     "HideMiniDot(#1,A) Vibrate(#1,A) Vibrate(#0,A) Lines Start(A) Lines Moves Connected(A) Finish(A) "
     "Win(Passed)"},
    {"a stroke over a bridge cuts the other colour there",
     kBridge,
     0,
     {},
     "d3 m4 m5 u",
     "d1 m4 m7 u",
     "",
     "B:3 | A:1 4 7",
     "Vibrate(#1,A) Vibrate(#7,A) Lines Start(A) Lines Lines Moves Connected(A) Finish(A)"},
    {"hexagonal: join along the top",
     kHex,
     1,
     {},
     "",
     "d0 m1 m2 u",
     "",
     "A:0 1 2",
     "Vibrate(#0,A) Vibrate(#2,A) Lines Start(A) Lines Lines Moves Connected(A) Finish(A)"},
    {"hexagonal: diagonal neighbour", kHex, 1, {}, "d0", "m4", "A:0 4", "A:0 4", "Lines"},
    {"hexagonal: wall on the near side, around below",
     kHex,
     1,
     {{1, 2}},
     "d0 m1",
     "m2 m4 m2",
     "A:0 1 4 2",
     "A:0 1 4 2",
     "Lines Lines Lines"},
    {"hexagonal: wall on the far side, around below",
     kHex,
     1,
     {{2, 5}},
     "d0 m1",
     "m2 m4 m2",
     "A:0 1 4 2",
     "A:0 1 4 2",
     "Lines Lines Lines"},
    // Pen steps: the cells a pointer crossed, one by one. They never fill a gap.
    {"step: neighbours extend", kRow5, 0, {}, "d0", "s1 s2", "A:0 1 2", "A:0 1 2", "Lines Lines"},
    {"step: a cell that is not a neighbour leaves the stroke",
     kRow5,
     0,
     {},
     "d0 s1",
     "s3",
     "A:0 1",
     "A:0 1",
     "Lines"},
    {"step: the other dot is reached only from a neighbour",
     kRow5,
     0,
     {},
     "d0 s1",
     "s4 s2 s3 s4 u",
     "",
     "A:0 1 2 3 4",
     "Lines Lines Lines Lines Moves Connected(A) Finish(A) Win(PassedPerfect)"},
    {"step: back onto the stroke shortens it", kRow5, 0, {}, "d0 s1 s2 s3", "s1", "A:0 1", "A:0 1", "Lines"},
    {"step: a wall stops it, and the cells beyond are not reached around it",
     kTwoRows,
     0,
     {{1, 1}},
     "d0 s1",
     "s2 s5",
     "A:0 1",
     "A:0 1",
     "Lines Lines"},
    {"step: past the reached dot on a square board the join stays",
     kTwoRows,
     0,
     {},
     "d0 s3 s4 s5",
     "s2",
     "A:0 3 4 5",
     "A:0 3 4 5",
     "Lines"},
    {"step: past the reached dot onto a neighbour of the cell before it",
     kHex,
     1,
     {},
     "d0 s1 s2",
     "s4",
     "A:0 1 4",
     "A:0 1 4",
     "Lines"},
    {"step: over another colour's line cuts it at pen-up",
     kCrossing,
     0,
     {},
     "d6 s7 s8 u d0 s3",
     "s4 s7 u",
     "",
     "B:6 | A:0 3 4 7",
     "Lines Lines ShowMiniDot(A,#7) Finish(A)"},
};

// GoogleTest finds this overload through the namespace of Scenario, so it has to stay in the same
// one. Without it a failing row would be printed as raw bytes instead of its name.
void PrintTo(const Scenario& s, std::ostream* out) {
    *out << s.name;
}

// Holds no state of its own; each test builds a new StrokeBoard, so lines and move counts cannot
// leak from one row to the next.
class StrokeScenarioTest : public ::testing::TestWithParam<Scenario> {};

TEST_P(StrokeScenarioTest, LinesAndEvents) {
    const Scenario& s = GetParam();
    StrokeBoard board(s.board, s.cellType);
    for (const auto& w : s.walls) board.Wall(w.cell, w.edge);
    // Scripts need the engine made here, because cell ids are turned into positions through it.
    board.Start();
    // Run stops at the first command it does not know, and the assertion then ends the test, so a
    // typo is not reported as a wrong line. An empty script passes and does nothing.
    ASSERT_TRUE(board.Run(s.setup));
    // Drops the recorded words but not the move count, which stays in the session. That is why a
    // row with two joins in setup and a third in act expects Win(Passed).
    board.events.clear();
    ASSERT_TRUE(board.Run(s.act));
    // These three checks do not stop the test, so one failing run shows the stroke, the lines and
    // the events together.
    EXPECT_EQ(board.StrokeText(), s.expectedStroke);
    EXPECT_EQ(board.Lines(), s.expectedLines);
    EXPECT_EQ(board.Events(), s.expectedEvents);
}

// GoogleTest accepts only letters, digits and underscores here, so "step: neighbours extend"
// becomes "step__neighbours_extend". Names must also be unique after this change: two that differ
// only in punctuation would clash.
std::string ScenarioName(const ::testing::TestParamInfo<Scenario>& info) {
    std::string out;
    // The cast in the body is needed because isalnum is undefined for negative values, which a
    // plain char may hold.
    for (const char* p = info.param.name; *p; ++p)
        out += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return out;
}

// ScenarioName replaces the default numeric suffix, so a single row can be picked with a filter
// such as *LinesAndEvents/extension, and adding rows does not rename the others.
INSTANTIATE_TEST_SUITE_P(Strokes, StrokeScenarioTest, ::testing::ValuesIn(kScenarios), ScenarioName);

}  // namespace
