// The engine's operations outside a single stroke: hint and undo, automatic completion, the win, the
// completion list, line data copies and the look-ups.
#include <gtest/gtest.h>

#include "core/log.h"
#include "stroke_board.h"

using namespace GameComponents;
using StrokeTest::StrokeBoard;

namespace {

Line Cells(const StrokeBoard& b, std::initializer_list<int> ids) {
    Line line;
    for (int id : ids) line.push_back(b.At(id));
    return line;
}

const std::vector<std::string> kCrossing = {
    "A . a",  // 0 1 2
    ". . .",  // 3 4 5
    "B . b",  // 6 7 8
};

TEST(LineProcessTest, AddLineCutsOthersKeepsItsPlaceAndCostsAMove) {
    StrokeBoard b(kCrossing);
    b.Start();
    ASSERT_TRUE(b.Run("d0 m1 m2 u d6 m3 m4 m5 m8 u"));  // A then B, both joined
    b.events.clear();
    // A hint for A through the middle row's start: A keeps its place (first), B is cut at 4.
    b.engine->AddLine(0, Cells(b, {0, 3, 4, 1, 2}));
    EXPECT_EQ(b.Lines(), "A:0 3 4 1 2 | B:6");
    EXPECT_EQ(b.Events(), "NewData Moves");
    EXPECT_EQ(b.session->moves, 3);
    // A hint for a colour without a line adds it last.
    b.engine->ApplyData(nullptr);
    b.engine->AddLine(1, Cells(b, {6, 7, 8}));
    b.engine->AddLine(0, Cells(b, {0, 1, 2}));
    EXPECT_EQ(b.Lines(), "B:6 7 8 | A:0 1 2");
}

TEST(LineProcessTest, AddLineThatFillsTheBoardWins) {
    StrokeBoard b({"A a", "B b"});
    b.Start();
    b.engine->AddLine(0, Cells(b, {0, 1}));
    b.events.clear();
    b.engine->AddLine(1, Cells(b, {2, 3}));
    EXPECT_EQ(b.Events(), "NewData Moves Win(PassedPerfect)");
    b.events.clear();
    b.engine->AddLine(1, Cells(b, {3, 2}));  // a third move on two colours
    EXPECT_EQ(b.Events(), "NewData Moves Win(Passed)");
}

TEST(LineProcessTest, ApplyDataReplacesLinesEndsTheStrokeAndChecksTheWin) {
    StrokeBoard b({"A a", "B b"});
    b.Start();
    LineMap snapshot;
    snapshot.Set(1, Cells(b, {2, 3}));
    snapshot.Set(0, Cells(b, {0, 1}));
    ASSERT_TRUE(b.Run("d0 m1"));
    b.events.clear();
    b.engine->ApplyData(&snapshot);
    EXPECT_FALSE(b.engine->IsDrawing());
    EXPECT_EQ(b.Lines(), "B:2 3 | A:0 1");
    EXPECT_EQ(b.Events(), "NewData Win(PassedPerfect)");
    // The engine holds copies: changing the snapshot afterwards changes nothing.
    snapshot.Find(0)->clear();
    EXPECT_EQ(b.Lines(), "B:2 3 | A:0 1");

    b.events.clear();
    b.engine->ApplyData(nullptr);
    EXPECT_EQ(b.Lines(), "");
    EXPECT_EQ(b.Events(), "NewData");
    // Pen-up after the stroke was ended by ApplyData does nothing.
    b.events.clear();
    b.engine->TriggerPenUp();
    EXPECT_EQ(b.Events(), "");
}

TEST(LineProcessTest, AutomaticCompletionAppendsCountsAndWins) {
    StrokeBoard b({"A . . a"});
    b.Start();
    ASSERT_TRUE(b.Run("d0 m1 m2 u"));
    EXPECT_EQ(b.Events(),
              "Vibrate(#0,A) Vibrate(#3,A) Lines Start(A) Lines Lines ShowMiniDot(A,#2) Auto(A,#3) "
              "Finish(A)");
    b.events.clear();
    b.engine->AddPosToLastLineByColorIndex(0, b.At(3));
    EXPECT_EQ(b.Lines(), "A:0 1 2 3");
    EXPECT_EQ(b.Events(), "Moves Win(PassedPerfect)");
    EXPECT_TRUE(b.engine->listColorIndexNotCompleteDrew().empty());
}

TEST(LineProcessTest, AutomaticCompletionForAColourWithoutLineDoesNothing) {
    StrokeBoard b({"A . . a"});
    b.Start();
    Packs::LogCapture log;
    b.engine->AddPosToLastLineByColorIndex(0, b.At(3));
    EXPECT_EQ(b.Lines(), "");
    EXPECT_EQ(b.Events(), "");
    EXPECT_EQ(log.Texts(Packs::LogLevel::Warning).size(), 1u);
}

TEST(LineProcessTest, AutomaticCompletionLooksOnlyAtTheLastCellsNeighbours) {
    // The stroke ends at 4, whose neighbours hold no dot of A: no request even though a is near 1.
    StrokeBoard b({"A . a", ". . ."});
    b.Start();
    ASSERT_TRUE(b.Run("d0 m3 m4 u"));
    EXPECT_EQ(b.Events(),
              "Vibrate(#0,A) Vibrate(#2,A) Lines Start(A) Lines Lines ShowMiniDot(A,#4) Finish(A)");
}

TEST(LineProcessTest, WinCountsPositionsNotCoverage) {
    // Holes do not count; a board whose line positions reach the unlocked cell count is won.
    StrokeBoard b({"A . a", "# # #"});
    b.Start();
    EXPECT_EQ(b.engine->WinStatus(), PassedEnum::None);
    ASSERT_TRUE(b.Run("d0 m1 m2 u"));
    EXPECT_EQ(b.Events(),
              "Vibrate(#0,A) Vibrate(#2,A) Lines Start(A) Lines Lines Moves Connected(A) Finish(A) "
              "Win(PassedPerfect)");
    EXPECT_TRUE(b.engine->isCompletedWinLevel());
    b.session->moves = 2;
    EXPECT_EQ(b.engine->WinStatus(), PassedEnum::Passed);
}

TEST(LineProcessTest, CompletionListFollowsLevelColourOrder) {
    StrokeBoard b(kCrossing);
    b.Start();
    EXPECT_EQ(b.engine->listColorIndexNotCompleteDrew(), (std::vector<int>{0, 1}));
    ASSERT_TRUE(b.Run("d8 m5 m4 m3 m6 u"));  // B joined from its end dot
    EXPECT_EQ(b.engine->listColorIndexNotCompleteDrew(), (std::vector<int>{0}));
    ASSERT_TRUE(b.Run("d0 m1 u"));  // A not joined
    EXPECT_EQ(b.engine->listColorIndexNotCompleteDrew(), (std::vector<int>{0}));
}

TEST(LineProcessTest, LineDataIsAFreshCopy) {
    StrokeBoard b(kCrossing);
    b.Start();
    ASSERT_TRUE(b.Run("d6 m3 m4 m5 m8 u d0 m1 m4"));
    LineMap data = b.engine->GetLinesData();
    for (auto& e : data) e.line.clear();
    EXPECT_EQ(b.Lines(), "B:6 3 | A:0 1 4");
    EXPECT_EQ(b.engine->GetLinesDataByColorIndex(1), Cells(b, {6, 3}));
    EXPECT_EQ(b.engine->GetLinesDataByColorIndex(0), Cells(b, {0, 1, 4}));
    EXPECT_TRUE(b.engine->GetLinesDataByColorIndex(7).empty());
    // The committed line itself is untouched until pen-up.
    EXPECT_EQ(*b.engine->LineCreated().Find(1), Cells(b, {6, 3, 4, 5, 8}));
}

TEST(LineProcessTest, CutKeepsThePartBeforeTheFirstSharedPosition) {
    StrokeBoard b({". . . . ."});
    b.Start();
    LineMap source;
    source.Set(1, Cells(b, {0, 1, 2, 3, 4}));
    source.Set(2, Cells(b, {4}));
    // The cut line meets colour 1 at 3 first in its own order, but at 1 first along colour 1.
    LineMap cut = LineProcess::GetLinesDataAfterCutAndAdd(source, {5, Cells(b, {3, 1})});
    EXPECT_EQ(b.LinesText(cut), "B:0 | C:4 | F:3 1");
    // Many positions take the key-set path; the result is the same rule.
    Line longCut;
    for (int i = 0; i < 200; ++i) longCut.push_back({100.0f + static_cast<float>(i), 0.0f});
    longCut.push_back(b.At(2));
    cut = LineProcess::GetLinesDataAfterCutAndAdd(source, {5, longCut});
    EXPECT_EQ(*cut.Find(1), Cells(b, {0, 1}));
}

TEST(LineProcessTest, PenDownColourOnBridgeDotsAndLines) {
    // A dot on a bridge cell may be started by either colour: the first listed colour wins.
    StrokeBoard b({"A . a", ". . .", "B . b"});
    b.level.FindCell(0)->isBridge = true;
    b.level.FindCell(0)->idColor1 = 1;
    b.level.idLineColors = {1, 0};
    b.Start();
    EXPECT_EQ(b.engine->CanDrawLineAt(b.At(0)), 1);
    EXPECT_EQ(b.engine->CanDrawLineAt(b.At(4)), LineProcess::InvalidColor);
    b.engine->AddLine(0, Cells(b, {2, 5, 4}));
    EXPECT_EQ(b.engine->CanDrawLineAt(b.At(4)), 0);
    EXPECT_EQ(b.engine->CanDrawLineAt({0.5f, 0.5f}), LineProcess::InvalidColor);
}

TEST(LineProcessTest, PenDownOnALineCellVibratesTheDotsOfTheNextLineThere) {
    // Lines put in from outside may share a cell: the touched colour leaves the map, and the next
    // line holding the cell has its start and end dots shaken, in its start dot's colour.
    StrokeBoard b(kCrossing);
    b.Start();
    LineMap lines;
    lines.Set(0, Cells(b, {0, 1}));
    lines.Set(1, Cells(b, {6, 7, 4, 1}));
    b.engine->ApplyData(&lines);
    b.events.clear();
    ASSERT_TRUE(b.Run("d1"));
    EXPECT_EQ(b.Events(), "HideMiniDot(#1,A) Vibrate(#6,B) Vibrate(#8,B) Lines Start(A)");
    EXPECT_EQ(b.StrokeText(), "A:0 1");
}

TEST(LineProcessTest, LookUps) {
    StrokeBoard b({"A . #", ". . a"});
    b.Start();
    LineProcess& e = *b.engine;
    EXPECT_EQ(e.CellIndexToCellPosition(5), Packs::Vector2(2.0f, -1.0f));
    EXPECT_EQ(e.GetCellPositionByCellId(2), Packs::Vector2(0.0f, 0.0f));  // the hole has no board cell
    EXPECT_EQ(e.PositionToCellIndex({1.01f, -0.99f}), 4);
    EXPECT_EQ(e.PositionToCellIndex({1.05f, -1.0f}), -1);
    EXPECT_FALSE(e.IsValidPoint({2.0f, 0.0f}));  // hole
    EXPECT_TRUE(e.IsValidPoint({2.0f, -1.0f}));
    ASSERT_NE(e.GetCellByDotTypeAndColorIndex(0, DotType::End), nullptr);
    EXPECT_EQ(e.GetCellByDotTypeAndColorIndex(0, DotType::End)->levelCell().id, 5);
    EXPECT_EQ(e.GetCellByDotTypeAndColorIndex(1, DotType::Start), nullptr);
    ASSERT_NE(e.GetCellCoupleInLine(*b.level.FindCell(5)), nullptr);
    EXPECT_EQ(e.GetCellCoupleInLine(*b.level.FindCell(5))->levelCell().id, 0);
    EXPECT_EQ(e.GetCellCoupleInLine(*b.level.FindCell(1)), nullptr);
}

TEST(LineProcessTest, StepRule) {
    StrokeBoard b({"A . B", ". . a"});
    b.Wall(4, 1);
    b.Start();
    const LineProcess& e = *b.engine;
    const auto& c = [&](int id) -> const LevelCell& { return *b.level.FindCell(id); };
    EXPECT_TRUE(e.isCanDrawLine2Cells(c(0), c(1), 0));
    EXPECT_FALSE(e.isCanDrawLine2Cells(c(1), c(2), 0));  // another colour's dot
    EXPECT_TRUE(e.isCanDrawLine2Cells(c(1), c(2), 1));
    EXPECT_FALSE(e.isCanDrawLine2Cells(c(4), c(5), 0));  // wall on 4's side
    EXPECT_FALSE(e.isCanDrawLine2Cells(c(5), c(4), 0));  // the same wall seen from 5
    EXPECT_FALSE(e.isCanDrawLine2Cells(c(0), c(4), 0));  // not a neighbour
}

TEST(LineProcessTest, SuggestionTriesTheRectangleThenTheBand) {
    // Between 3 and 5 the one-row rectangle is blocked by B's dot at 4: the second try takes the
    // columns 0..2 in any row, avoiding cells on other colours' lines.
    StrokeBoard b({
        ". . .",  // 0 1 2
        "A B a",  // 3 4 5
        ". . .",  // 6 7 8
        ". b .",  // 9 10 11
    });
    b.Start();
    LineProcess& e = *b.engine;
    const auto ids = [](const std::vector<const LevelCell*>& cells) {
        std::vector<int> out;
        for (const auto* c : cells) out.push_back(c->id);
        return out;
    };
    const LevelCell& from = *b.level.FindCell(3);
    const LevelCell& to = *b.level.FindCell(5);
    EXPECT_EQ(ids(e.suggestPathBetween2Cell(from, to)), (std::vector<int>{3, 0, 1, 2, 5}));
    // With B drawn over the top row the band route goes below.
    e.AddLine(1, Line{b.At(4), b.At(1), b.At(0)});
    ASSERT_TRUE(b.Run("d3"));
    EXPECT_EQ(ids(e.suggestPathBetween2Cell(from, to)), (std::vector<int>{3, 6, 7, 8, 5}));
    EXPECT_TRUE(e.IsThisPositionDrewByOtherColorIndex(*b.level.FindCell(1), 0));
    EXPECT_FALSE(e.IsThisPositionDrewByOtherColorIndex(*b.level.FindCell(1), 1));  // its own line
    EXPECT_FALSE(e.IsThisPositionDrewByOtherColorIndex(*b.level.FindCell(2), 0));
    // The first try may run over other colours' lines.
    EXPECT_EQ(ids(e.suggestPathBetween2Cell(*b.level.FindCell(0), *b.level.FindCell(2))),
              (std::vector<int>{0, 1, 2}));
}

TEST(LineProcessTest, NearestPointAndLoopRemoval) {
    StrokeBoard b({"A . .", ". . .", "a . ."});
    b.Start();
    const LineProcess& e = *b.engine;
    // Positions on the last cell are skipped when it carries a dot; ties go to the lowest index.
    Line line = Cells(b, {0, 3, 6});
    EXPECT_EQ(e.FindNearestPointWithCellInLine(line, *b.level.FindCell(7)), 1);
    EXPECT_EQ(e.FindNearestPointWithCellInLine(Cells(b, {6}), *b.level.FindCell(7)), -1);
    EXPECT_EQ(e.FindNearestPointWithCellInLine(Cells(b, {1, 3, 4}), *b.level.FindCell(0)), 0);
    // One loop per call, the earliest one.
    Line loop = Cells(b, {0, 1, 4, 3, 0, 1, 4, 3});
    LineProcess::RemoveDuplicatePointInLine(loop);
    EXPECT_EQ(loop, Cells(b, {0, 1, 4, 3}));
    Line plain = Cells(b, {0, 1, 2});
    LineProcess::RemoveDuplicatePointInLine(plain);
    EXPECT_EQ(plain, Cells(b, {0, 1, 2}));
}

}  // namespace
