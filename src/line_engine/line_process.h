#pragma once
// LineProcess: the rules engine of one open board. It owns the committed lines (one per colour) and
// the stroke in progress, turns pen calls into strokes, cuts other colours where a committed stroke
// runs, counts moves, detects joined colours and the win, and tells the views what changed through
// events raised in a fixed order:
//
//   pen-down accepted        OnHideMiniDot (colour had a line) · OnVibrateCell (0-2) ·
//                            OnLinesDataChanged · OnStartChangeLineOfColor
//   pen move accepted        OnLinesDataChanged
//   pen-up, 2+ positions     OnUpdateCurrentMoves (holds both dots) · OnConnectedLine (joined) or
//                            OnShowMiniDot · AutoCompleteLine (its dot is next to the end, no wall between) ·
//                            OnFinishChangeLineOfColor · OnWin (won)
//   pen-up, one position     OnFinishChangeLineOfColor · OnWin (won)
//   AddLine                  OnNewDataApply · OnUpdateCurrentMoves · OnWin (won)
//   ApplyData                OnNewDataApply · OnWin (won)
//   AddPosToLastLineByColorIndex   OnUpdateCurrentMoves (joined) · OnWin (won)
//
// How one pen move edits the stroke (back-tracking, extension, reaching the other dot, jumps along a
// suggested path, re-routing past a reached dot) is TryUpdateDrawLineWithTargetCell; a pen step onto
// a cell the pointer crossed (StepWhenPenDown) never fills a gap, TryStepDrawLineWithTargetCell.
//
// The engine knows the board through the level (which must outlive it) and the session's board cell
// list, read at every call (the board view fills it after the engine is built). Main thread only.

#include <vector>

#include "core/event.h"
#include "core/vector2.h"
#include "level_data/level_data.h"
#include "level_data/path_finding.h"
#include "line_engine/board_cell.h"
#include "line_engine/i_line_process.h"
#include "line_engine/i_line_session.h"
#include "line_engine/line_map.h"
#include "line_engine/passed_enum.h"
#include "line_engine/position_set.h"

namespace GameComponents {

class LineProcess : public ILineProcess {
  public:
    static constexpr int InvalidColor = -1;

    struct DrawingLine {
        int colorIndex = InvalidColor;
        Line line;
    };

    LineProcess(const LevelData& levelData, const ILineSession& gameViewInstance);
    LineProcess(const LineProcess&) = delete;
    LineProcess& operator=(const LineProcess&) = delete;

    // ILineProcess
    void UpdateWhenPenDown(Packs::Vector2 cellPosition) override;
    void TriggerPenDown(Packs::Vector2 cellPosition) override;
    void TriggerPenUp() override;
    // A pen move onto a cell the pointer crossed on its way from the last one (see StrokeWalk):
    // as UpdateWhenPenDown, but no gap is ever filled along a suggested path. Going back onto the
    // stroke shortens it; a neighbour of the last cell that the step rule allows extends it (past a
    // reached end dot, a neighbour of the cell before the dot replaces the dot); any other cell
    // leaves the stroke as it is.
    void StepWhenPenDown(Packs::Vector2 cellPosition);
    LineMap GetLinesData() const override;
    void ApplyData(const LineMap* snapshotData) override;
    void AddLine(int colorIndex, Line line) override;

    Packs::EventHandle SubscribeOnLinesDataChanged(VoidHandler h) override {
        return OnLinesDataChanged.Subscribe(std::move(h));
    }
    void UnsubscribeOnLinesDataChanged(Packs::EventHandle h) override { OnLinesDataChanged.Unsubscribe(h); }
    Packs::EventHandle SubscribeOnWin(WinHandler h) override { return OnWin.Subscribe(std::move(h)); }
    void UnsubscribeOnWin(Packs::EventHandle h) override { OnWin.Unsubscribe(h); }
    Packs::EventHandle SubscribeAutoCompleteLine(ColorPositionHandler h) override {
        return AutoCompleteLine.Subscribe(std::move(h));
    }
    void UnsubscribeAutoCompleteLine(Packs::EventHandle h) override { AutoCompleteLine.Unsubscribe(h); }
    Packs::EventHandle SubscribeOnConnectedLine(ColorHandler h) override {
        return OnConnectedLine.Subscribe(std::move(h));
    }
    void UnsubscribeOnConnectedLine(Packs::EventHandle h) override { OnConnectedLine.Unsubscribe(h); }

    using PositionColorHandler = std::function<void(Packs::Vector2 position, int colorIndex)>;
    Packs::EventHandle SubscribeOnHideMiniDot(PositionColorHandler h) {
        return OnHideMiniDot.Subscribe(std::move(h));
    }
    void UnsubscribeOnHideMiniDot(Packs::EventHandle h) { OnHideMiniDot.Unsubscribe(h); }
    Packs::EventHandle SubscribeOnShowMiniDot(ColorPositionHandler h) {
        return OnShowMiniDot.Subscribe(std::move(h));
    }
    void UnsubscribeOnShowMiniDot(Packs::EventHandle h) { OnShowMiniDot.Unsubscribe(h); }
    Packs::EventHandle SubscribeOnVibrateCell(PositionColorHandler h) {
        return OnVibrateCell.Subscribe(std::move(h));
    }
    void UnsubscribeOnVibrateCell(Packs::EventHandle h) { OnVibrateCell.Unsubscribe(h); }
    Packs::EventHandle SubscribeOnStartChangeLineOfColor(ColorHandler h) {
        return OnStartChangeLineOfColor.Subscribe(std::move(h));
    }
    void UnsubscribeOnStartChangeLineOfColor(Packs::EventHandle h) {
        OnStartChangeLineOfColor.Unsubscribe(h);
    }
    Packs::EventHandle SubscribeOnFinishChangeLineOfColor(ColorHandler h) {
        return OnFinishChangeLineOfColor.Subscribe(std::move(h));
    }
    void UnsubscribeOnFinishChangeLineOfColor(Packs::EventHandle h) {
        OnFinishChangeLineOfColor.Unsubscribe(h);
    }
    Packs::EventHandle SubscribeOnNewDataApply(VoidHandler h) {
        return OnNewDataApply.Subscribe(std::move(h));
    }
    void UnsubscribeOnNewDataApply(Packs::EventHandle h) { OnNewDataApply.Unsubscribe(h); }
    Packs::EventHandle SubscribeOnUpdateCurrentMoves(VoidHandler h) {
        return OnUpdateCurrentMoves.Subscribe(std::move(h));
    }
    void UnsubscribeOnUpdateCurrentMoves(Packs::EventHandle h) { OnUpdateCurrentMoves.Unsubscribe(h); }

    // Stroke state.
    bool IsDrawing() const { return drawingLine_.colorIndex != InvalidColor; }
    int DrawingColorIndex() const { return drawingLine_.colorIndex; }
    const Line& CurrentLineDrawing() const { return drawingLine_.line; }

    // The colour's line in GetLinesData(), or an empty line.
    Line GetLinesDataByColorIndex(int colorIndex) const;
    // Appends a position to the colour's committed line (automatic completion), counts a move when the
    // line now holds both dots and checks the win. Nothing when the colour has no committed line.
    void AddPosToLastLineByColorIndex(int colorIndex, Packs::Vector2 position);

    // Colours of the level, in order, whose committed line does not join its two dots.
    std::vector<int> listColorIndexNotCompleteDrew() const;
    PassedEnum WinStatus() const;
    void TryCheckWin();
    bool isCompletedWinLevel() const { return WinStatus() != PassedEnum::None; }

    // Look-ups on the board cell list.
    bool IsValidPoint(Packs::Vector2 position) const { return GetCellByPosition(position) != nullptr; }
    Packs::Vector2 CellIndexToCellPosition(int cellIndex) const { return GetCellPositionByCellId(cellIndex); }
    Packs::Vector2 GetCellPositionByCellId(int cellId) const;
    const BoardCell* GetCellByPosition(Packs::Vector2 cellPosition) const;
    int PositionToCellIndex(Packs::Vector2 cellPosition) const;
    const BoardCell* GetCellByDotTypeAndColorIndex(int colorIndex, DotType dotType) const;
    const BoardCell* GetCellCoupleInLine(const LevelCell& cell) const;

    // Colour a pen-down at the position would draw, or InvalidColor.
    int CanDrawLineAt(Packs::Vector2 position) const;
    // Committed lines of the source with every colour other than cutLine's cut at its first position
    // that the cut line occupies, and cutLine's colour set to the cut line (in its place, or last).
    static LineMap GetLinesDataAfterCutAndAdd(const LineMap& sourceData, const DrawingLine& cutLine);

    // Stroke editing.
    void TryUpdateDrawLineWithTargetCell(DrawingLine& drawingLine, const BoardCell& targetCell,
                                         Packs::Vector2 targetPos);
    // The editing step of StepWhenPenDown.
    void TryStepDrawLineWithTargetCell(DrawingLine& drawingLine, const BoardCell& targetCell,
                                       Packs::Vector2 targetPos);
    // The part both editing steps share: true (and the stroke cut back to it) when the target is the
    // stroke's end or a point already on the stroke, so nothing more is to be done.
    static bool StayOrCutBack(Line& line, const LevelCell* last, const LevelCell& target,
                              Packs::Vector2 targetPos);
    bool isCanDrawLine2Cells(const LevelCell& cellFrom, const LevelCell& cellTo, int colorIndex) const;
    static int indexOfPointInLine(const Line& line, Packs::Vector2 targetPoint);
    static void RemoveRedundantPointInLine(Line& line, int indexRedundantPoint);
    int FindNearestPointWithCellInLine(const Line& line, const LevelCell& targetCell) const;
    static void RemoveDuplicatePointInLine(Line& line);
    static bool IsStartOrEndDotOfLine(const LevelCell& cell, int currentColorIndex);
    static bool isEndPointOfLine(const LevelCell* cellStart, const LevelCell& cell, int colorIndex);
    static bool IsStartOrEndDotOfOtherLine(const LevelCell& cell, int currentColorIndex);
    std::vector<const LevelCell*> suggestPathBetween2Cell(const LevelCell& cell1, const LevelCell& cell2);
    bool IsThisPositionDrewByOtherColorIndex(const LevelCell& cell, int colorIndex) const;

    const LineMap& LineCreated() const { return lineCreated_; }
    const LevelData& levelData() const { return levelData_; }

  private:
    enum class RerouteResult { Stopped, Done };

    void PenMove(Packs::Vector2 position, bool fillGaps);
    void TriggerVibrateCell(Packs::Vector2 position);
    bool isTryCheckDoneLine(int colorIndex, const Line& line) const;
    void TryCheckUpdateCurrentMoves(int colorIndex, const Line& line);
    bool LineJoinsItsDots(int colorIndex, const Line& line) const;

    const LevelCell* CellAt(Packs::Vector2 position) const;
    void TargetCellIsEndOfLine(DrawingLine& drawingLine, const BoardCell& targetCell);
    void TargetCellIsNearWithLastPointLine(DrawingLine& drawingLine, const BoardCell& targetCell);
    void GetSuggestPathTargetCellWithLine(DrawingLine& drawingLine, const BoardCell& targetCell);
    void WalkPath(DrawingLine& drawingLine, const std::vector<const LevelCell*>& path);
    RerouteResult Reroute(DrawingLine& drawingLine, const BoardCell& targetCell, const LevelCell& reference);

    const BoardCellList& Cells() const { return gameViewInstance.listCellLevelGen(); }

    Packs::Event<Packs::Vector2, int> OnHideMiniDot;
    Packs::Event<int, Packs::Vector2> OnShowMiniDot;
    Packs::Event<Packs::Vector2, int> OnVibrateCell;
    Packs::Event<> OnLinesDataChanged;
    Packs::Event<int> OnStartChangeLineOfColor;
    Packs::Event<int> OnFinishChangeLineOfColor;
    Packs::Event<> OnNewDataApply;
    Packs::Event<int> OnConnectedLine;
    Packs::Event<> OnUpdateCurrentMoves;
    Packs::Event<PassedEnum> OnWin;
    Packs::Event<int, Packs::Vector2> AutoCompleteLine;

    LineMap lineCreated_;
    DrawingLine drawingLine_;
    const LevelData& levelData_;
    const ILineSession& gameViewInstance;
    PathFinding pathFinding_;
    PositionSet otherLinePositions_;
    int unlockedCellCount_ = 0;
};

}  // namespace GameComponents
