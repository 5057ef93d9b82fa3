/*
 * Joins the line engine of the open level to the board's views: finger points go in as pen steps,
 * and engine events come back as dots, fills, backgrounds, scores and undo snapshots. OpenLevel
 * replaces the level data, the engine and the undo history, then announces the level. A stroke
 * runs from OnFingerDown through FollowPointer to OnFingerUp, and a win closes the board to input
 * until the next opening. Engine calls can run listeners that open another level, so steps that go
 * on afterwards compare openingCount_ with a saved value. Views must be bound before a level is
 * opened.
 */
#include "game_view/game_view.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "core/board_position.h"
#include "core/log.h"
#include "progress/level_score_store.h"

namespace GameComponents {

using Packs::Vector2;

GameView::GameView(Deps deps)
    : gameViewInstance(deps.gameViewInstance),
      levelScoreStore(deps.levelScoreStore),
      currentMoveDrawLine_(deps.currentMoveDrawLine),
      isHexaLevelPlaying(deps.isHexaLevelPlaying),
      IsCircleDotThemeDefault(deps.IsCircleDotThemeDefault),
      winCount(deps.winCount),
      winCountPerfect(deps.winCountPerfect) {}

// Keeps only addresses, so the views must stay alive until UnbindViews. The hint dots and the win
// effect come as pointers and may be null.
void GameView::BindViews(const Views& views) {
    cam = &views.cam;
    boardBgView = &views.boardBgView;
    lineFillView = &views.lineFillView;
    colorDotPooler = &views.colorDotPooler;
    miniDotPooler = &views.miniDotPooler;
    autoGuideView = &views.autoGuideView;
    fingerView = &views.fingerView;
    hintDotPooler = views.hintDotPooler;
    winEffectView = views.winEffectView;
}

// The handlers test each view pointer before use, so engine events that arrive after this change
// state without drawing.
void GameView::UnbindViews() {
    cam = nullptr;
    boardBgView = nullptr;
    lineFillView = nullptr;
    colorDotPooler = nullptr;
    miniDotPooler = nullptr;
    autoGuideView = nullptr;
    fingerView = nullptr;
    hintDotPooler = nullptr;
    winEffectView = nullptr;
}

GameView::~GameView() {
    // Drops the theme subscription, whose callback captures this object.
    OnDisable();
}

void GameView::OnEnable() {
    gameViewInstance.RegisterGameView(this);
    if (IsCircleDotThemeDefault) {
        themeSubscription_ = IsCircleDotThemeDefault->OnDataChanged.Scoped([this](bool) {
            // DoHint places ticks only under the default dot theme, so those on show go when the
            // theme changes to another.
            if (!isDotThemeDefaultUse() && hintDotPooler) hintDotPooler->HideAll();
        });
    }
}

void GameView::OnDisable() {
    themeSubscription_.Reset();
}

int GameView::CurrentMoveDrawLine() const {
    return currentMoveDrawLine_.Value();
}

bool GameView::isDotThemeDefaultUse() const {
    // A missing setting counts as the default theme.
    return IsCircleDotThemeDefault == nullptr || IsCircleDotThemeDefault->Value();
}

bool GameView::IsHexa() const {
    return currentLevelData_ && currentLevelData_->cellTypeMap() == CellTypeMap::Hexa;
}

// The position comes from the cell's own map type, column and row, so it needs no open level.
Vector2 GameView::CellIndexToLocalPosition(const LevelCell& cell) {
    switch (cell.cellTypeMap()) {
        case CellTypeMap::Square:
            return Packs::SquareCellCentre(cell.colIndex, cell.rowIndex);
        case CellTypeMap::Hexa:
            return Packs::HexCellCentre(cell.colIndex, cell.rowIndex);
    }
    return {};
}

// ---------------------------------------------------------------------------------------------
// Opening and closing

void GameView::OpenLevel(const LevelData& levelDataIn) {
    // The argument may be the open level itself (a restart): copy before replacing anything.
    if (!ViewsBound()) {
        Packs::Log::Error("Cannot Open A Level Without Board Views: {0}", levelDataIn.id);
        return;
    }
    auto levelData = std::make_unique<LevelData>(levelDataIn);
    // Works on the private copy, so the caller's level data is left as it was.
    levelData->ReNormalize();

    // Marks work begun under the previous level as stale; a guide still sliding compares this
    // count before it adds its cell.
    ++openingCount_;
    // The engine was built from the old level data, so it goes before that data is replaced.
    lineProcess_.reset();
    currentLevelData_ = std::move(levelData);
    const LevelData& level = *currentLevelData_;
    isWinningCurrentLevel_ = false;
    currentMoveDrawLine_.SetValue(0);
    const bool hexa = level.cellTypeMap() == CellTypeMap::Hexa;
    isHexaLevelPlaying.SetValue(hexa);

    levelScoreStore.SetIdLevelPlayingOfPack(level.packId, level.id);
    if (autoGuideView) autoGuideView->Setup(level.cellTypeMap());

    lineProcess_ = std::make_unique<LineProcess>(level, gameViewInstance);
    // Handlers are attached before anything can be drawn, so no engine event of this level is
    // missed.
    SubscribeEngine();

    if (boardBgView) {
        boardBgView->ShowBoardBg(level);
        // The camera is fitted after the background is shown, because it takes its centre and size
        // from there.
        if (cam) cam->Setup(boardBgView->BoardCenter(), boardBgView->BoardWorldSize(), hexa);
    }

    if (colorDotPooler) {
        for (IColorIndexView* dot : colorDotPooler->GetCells()) {
            // A hint may have forced letters hidden on these dots; the force is lifted so that it
            // does not carry over into this level.
            if (dot->IsDefaultColorIndexView()) dot->ForceHideLetter(false);
        }
        colorDotPooler->HideAll();
    }
    if (miniDotPooler) miniDotPooler->HideAll();
    if (lineFillView) lineFillView->HideAll();
    if (hintDotPooler) hintDotPooler->HideAll();
    if (winEffectView) winEffectView->Deactivate();

    if (colorDotPooler) {
        for (const LevelCell& cell : level.cells) {
            // Only the two end dots of a line are placed here; other cells start bare.
            if (cell.dotType() == DotType::Start || cell.dotType() == DotType::End) {
                colorDotPooler->ShowDot(cell.idColor0, CellIndexToLocalPosition(cell));
            }
        }
    }

    // The fresh history must exist before the event below, because GameStatusUpdater::TriggerSetup
    // fetches it there to follow its changes.
    undoHelper_ = std::make_unique<UndoHelper>();
    onGeneratedLevel.Raise(level);
}

// Clears what is shown and tells listeners. The level data, the engine and the undo history stay
// in place until the next OpenLevel replaces them.
void GameView::CloseLevel() {
    if (boardBgView) {
        boardBgView->ClearBg();
        if (cam) cam->Setup(boardBgView->BoardCenter(), boardBgView->BoardWorldSize(), IsHexa());
    }
    if (colorDotPooler) colorDotPooler->HideAll();
    if (lineFillView) {
        lineFillView->HideAll();
        lineFillView->StopAllAutoFillLineCoroutine();
    }
    if (hintDotPooler) hintDotPooler->HideAll();
    if (miniDotPooler) miniDotPooler->HideAll();
    onTriggerCloseLevel.Raise();
}

// Each opening has a new engine, so the handlers are attached again each time. They capture this
// object, which owns the engine.
void GameView::SubscribeEngine() {
    LineProcess& lp = *lineProcess_;
    lp.SubscribeOnWin([this](PassedEnum passed) { LineProcessOnWin(passed); });
    lp.SubscribeOnShowMiniDot([this](int c, Vector2 p) { LineProcessOnShowMiniDot(c, p); });
    lp.SubscribeOnHideMiniDot([this](Vector2 p, int c) { LineProcessOnHideMiniDot(p, c); });
    lp.SubscribeOnVibrateCell([this](Vector2 p, int c) { LineProcessOnVibrateCell(p, c); });
    lp.SubscribeOnLinesDataChanged([this]() { LineProcessOnLinesDataChanged(); });
    lp.SubscribeOnStartChangeLineOfColor([this](int c) { LineProcessOnStartChangeLineOfColor(c); });
    lp.SubscribeOnFinishChangeLineOfColor([this](int c) { LineProcessOnFinishChangeLineOfColor(c); });
    lp.SubscribeAutoCompleteLine([this](int c, Vector2 p) { LineProcessOnAutoCompleteLine(c, p); });
    lp.SubscribeOnUpdateCurrentMoves([this]() { LineProcessOnUpdateCurrentMoves(); });
    lp.SubscribeOnNewDataApply([this]() { LineProcessOnNewDataApply(); });
    lp.SubscribeOnConnectedLine([this](int c) { OnConnectedLineCallback(c); });
}

// ---------------------------------------------------------------------------------------------
// Touches

bool GameView::AcceptsTouch() const {
    // The win flag is cleared only by OpenLevel, so a won board ignores fingers until a level is
    // opened again.
    return currentLevelData_ && lineProcess_ && !isWinningCurrentLevel_;
}

// Snaps a point to the centre of the first listed cell within kHitRadius. A point near no cell
// comes back unchanged, so the result need not be a cell.
Vector2 GameView::GetCellPositionByLocalPosition(Vector2 localPosition) const {
    for (const BoardCell& cell : gameViewInstance.listCellLevelGen()) {
        const Vector2 centre = cell.position();
        if (Vector2::Distance(centre, localPosition) <= kHitRadius) return centre;
    }
    return localPosition;
}

void GameView::OnFingerDown(Vector2 boardPoint, bool isOverGui) {
    if (!AcceptsTouch() || isOverGui) return;
    const Vector2 cellPosition = GetCellPositionByLocalPosition(boardPoint);
    lineProcess_->TriggerPenDown(cellPosition);
    // The engine decides whether a stroke can begin at this cell. If none did, no finger is shown
    // and no stroke state is set.
    if (!lineProcess_ || !lineProcess_->IsDrawing()) return;
    lastPenPoint_ = boardPoint;
    // The first move starts where the finger went down: on a line's middle that cuts it back there.
    downCellPosition_ = cellPosition;
    downCellPending_ = true;
    // No cell has been handed over yet, so the first one cannot be dropped as a repeat.
    lastHandedCellId_ = LevelCell::noneCellId;
    pointerLost_ = false;
    if (fingerView) {
        fingerView->Show(lineProcess_->DrawingColorIndex(), boardPoint, currentLevelData_->cellTypeMap());
        fingerView->SetFullAlpha(true);
    }
    onStartDraw.Raise();
}

const BoardCell* GameView::BoardCellAt(const StrokeWalk& walk, GridPosition position) const {
    // Null when the board has no cell at that grid position, which FollowPointer takes as the
    // pointer being lost.
    return gameViewInstance.listCellLevelGen().FindByPosition(walk.Centre(position));
}

// Tells the walk which cells the current colour may enter. It refuses missing cells, end dots of
// other lines and cells already drawn by another colour, then asks the engine whether the two
// cells can be joined.
bool GameView::CanStrokeEnter(const StrokeWalk& walk, GridPosition from, GridPosition to) const {
    const BoardCell* target = BoardCellAt(walk, to);
    if (!target || !lineProcess_) return false;
    const int color = lineProcess_->DrawingColorIndex();
    const LevelCell& cell = target->levelCell();
    if (LineProcess::IsStartOrEndDotOfOtherLine(cell, color)) return false;
    if (lineProcess_->IsThisPositionDrewByOtherColorIndex(cell, color)) return false;
    const BoardCell* source = BoardCellAt(walk, from);
    // With no source cell, as when the pointer comes in from outside the board, there is no pair
    // to test and the target is enough.
    return !source || lineProcess_->isCanDrawLine2Cells(source->levelCell(), cell, color);
}

// Measures from the last cell of the stroke, in cell pitches of the map type. The extra one
// percent keeps a cell exactly kJumpCells away from counting as a jump through rounding.
bool GameView::FarFromStrokeEnd(Vector2 cellPosition) const {
    const Line& stroke = lineProcess_->CurrentLineDrawing();
    if (stroke.empty()) return false;
    const float pitch = IsHexa() ? kHexCellPitch : 1.0f;
    return Vector2::Distance(stroke.back(), cellPosition) > kJumpCells * pitch * 1.01f;
}

// Turns the pointer's travel since the last call into cells and hands them to the engine one by
// one, so a fast move does not skip those in between. The first call of a stroke hands over the
// cell under the finger's down point before it walks. It relies on an open level and a live
// engine, which the callers check.
void GameView::FollowPointer(Vector2 boardPoint) {
    const Vector2 from = lastPenPoint_;
    // Stored before any early return, so the next call starts from here even when this stretch
    // missed the board.
    lastPenPoint_ = boardPoint;
    const int opening = openingCount_;
    // Each step may end the stroke, win the level or lead to another opening, and after that the
    // cells and engine used here may be gone. It is asked after each engine call.
    auto stillDrawing = [&]() {
        return openingCount_ == opening && lineProcess_ && lineProcess_->IsDrawing();
    };
    const BoardCellList& cells = gameViewInstance.listCellLevelGen();
    if (downCellPending_) {
        downCellPending_ = false;
        if (const BoardCell* down = cells.FindByPosition(downCellPosition_)) {
            // Remembered so that the walk, which may begin in this same cell, does not hand it
            // over twice.
            lastHandedCellId_ = down->levelCell().id;
            lineProcess_->StepWhenPenDown(down->position());
            if (!stillDrawing()) return;
        }
    }
    if (cells.empty()) return;

    // The walk is clipped to the board and a cell around it: a pointer far off is simply lost.
    Vector2 low = cells[0].position(), high = low;
    // Finds the box around the cell centres. Centres from (0, 0) to (4, 4) give (-1, -1) to (5, 5)
    // once the margin is added.
    for (const BoardCell& cell : cells) {
        const Vector2 p = cell.position();
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    low -= Vector2{1.0f, 1.0f};
    high += Vector2{1.0f, 1.0f};
    Vector2 a = from, b = boardPoint;
    // Travel wholly outside the box crosses no cell. The flag makes the next cell found count as a
    // return.
    if (!StrokeWalk::ClipToBox(a, b, low, high)) {
        pointerLost_ = true;
        return;
    }

    const StrokeWalk walk(currentLevelData_->cellTypeMap());
    const StrokeWalk::CanEnter canEnter = [&](GridPosition p, GridPosition q) {
        return CanStrokeEnter(walk, p, q);
    };
    for (GridPosition position : walk.Walk(a, b, canEnter)) {
        const BoardCell* cell = BoardCellAt(walk, position);
        if (!cell) {
            pointerLost_ = true;  // off the board, or over a locked cell
            continue;
        }
        // Read before the flag is cleared, since the choice below depends on whether the pointer
        // had been lost just before this cell.
        const bool foundAgain = pointerLost_;
        pointerLost_ = false;
        // Coming back into the cell handed over last changes nothing, but it does end the lost
        // state.
        if (cell->levelCell().id == lastHandedCellId_) continue;
        lastHandedCellId_ = cell->levelCell().id;
        // Both conditions are needed: a pointer that returns close to the stroke's end goes on by
        // a plain step.
        if (foundAgain && FarFromStrokeEnd(cell->position())) {
            // A real jump: the stroke's rules fill the gap along a suggested path.
            lineProcess_->UpdateWhenPenDown(cell->position());
        } else {
            lineProcess_->StepWhenPenDown(cell->position());
        }
        if (!stillDrawing()) return;
    }
}

void GameView::OnFingerUpdate(Vector2 boardPoint) {
    if (!AcceptsTouch()) return;
    if (lineProcess_->IsDrawing()) {
        FollowPointer(boardPoint);
        // The travel may have won the level, and then the finger view is left alone.
        if (!AcceptsTouch()) return;
    }
    if (fingerView) {
        fingerView->UpdatePosition(boardPoint);
        // The finger is at full strength only while the engine accepts the point it is over,
        // snapped to a cell where one is near.
        fingerView->SetFullAlpha(lineProcess_->IsValidPoint(GetCellPositionByLocalPosition(boardPoint)));
    }
}

void GameView::OnFingerUp(Vector2 boardPoint) {
    if (!AcceptsTouch()) return;
    // Walks the last stretch first, so cells crossed between the last move and the lift still join
    // the stroke.
    if (lineProcess_->IsDrawing()) FollowPointer(boardPoint);
    OnFingerUp();
}

void GameView::OnFingerUp() {
    // Checked again because the last stretch may have won the level, and then no pen-up is sent.
    if (!AcceptsTouch()) return;
    lineProcess_->TriggerPenUp();
    if (fingerView) fingerView->Hide();
}

// ---------------------------------------------------------------------------------------------
// Engine events

void GameView::LineProcessOnShowMiniDot(int colorIndex, Vector2 position) {
    if (!miniDotPooler) return;
    // Clearing first leaves this dot as the only mini dot on the board.
    miniDotPooler->HideAll();
    miniDotPooler->ShowDot(colorIndex, position);
}

void GameView::LineProcessOnHideMiniDot(Vector2 position, int colorIndex) {
    if (miniDotPooler) miniDotPooler->HideDot(position, colorIndex);
}

void GameView::LineProcessOnVibrateCell(Vector2 cellPosition, int colorIndex) {
    // The cell may hold a dot in either layer, so both are tried; a missing layer or dot is passed
    // over.
    for (IColorIndexDotPooler* layer : {colorDotPooler, miniDotPooler}) {
        if (!layer) continue;
        IColorIndexView* dot = layer->GetCell(cellPosition, colorIndex);
        if (dot && dot->IsDefaultColorIndexView()) dot->Vibrate();
    }
}

void GameView::HideTicksOfColorsNotComplete() {
    // A tick stays only while its colour is complete; the engine lists the colours that are not.
    if (hintDotPooler) hintDotPooler->HideByColorIndexList(lineProcess_->listColorIndexNotCompleteDrew());
}

void GameView::LineProcessOnLinesDataChanged() {
    const LineMap lines = lineProcess_->GetLinesData();
    if (miniDotPooler) {
        for (const auto& [colorIndex, line] : lines) miniDotPooler->HideDot(colorIndex, line);
    }
    if (lineFillView) lineFillView->UpdateView(lines);
    HideTicksOfColorsNotComplete();
}

// With force true the letters are kept hidden, as after a hint; false lifts that for all dots of
// the colour.
void GameView::ForceHideLettersOfColor(int colorIndex, bool force) {
    if (!colorDotPooler) return;
    for (IColorIndexView* dot : colorDotPooler->GetCells(colorIndex)) {
        if (dot->IsDefaultColorIndexView()) dot->ForceHideLetter(force);
    }
}

// Takes back what marked the colour's earlier line: its background, its hint tick and the hidden
// letters. LineProcessOnFinishChangeLineOfColor puts the backgrounds back for the lines as they
// then stand.
void GameView::LineProcessOnStartChangeLineOfColor(int colorIndex) {
    if (boardBgView) boardBgView->setInActiveCellByColorIndex(colorIndex);
    if (hintDotPooler) hintDotPooler->HideByColorIndex(colorIndex);
    ForceHideLettersOfColor(colorIndex, false);
}

void GameView::LineProcessOnFinishChangeLineOfColor(int /*colorIndex*/) {
    const LineMap lines = lineProcess_->GetLinesData();
    if (boardBgView) {
        // Goes over all lines, not just the changed colour, so the backgrounds match the whole
        // map.
        for (const auto& [colorIndex, line] : lines) boardBgView->setActiveBackgroundCells(line, colorIndex);
    }
    // One snapshot for each finished change makes a whole stroke, not a cell, the unit of undo.
    if (undoHelper_) undoHelper_->AddSnapshot(Snapshot(lines));
    HideTicksOfColorsNotComplete();
}

void GameView::LineProcessOnUpdateCurrentMoves() {
    currentMoveDrawLine_.SetValue(currentMoveDrawLine_.Value() + 1);
}

void GameView::LineProcessOnNewDataApply() {
    // Comes first because it hides mini dots along the lines; run later, it could hide those that
    // UpdateAllMiniDot has just shown.
    LineProcessOnLinesDataChanged();
    UpdateAllMiniDot();
    UpdateBoardColor();
}

void GameView::TriggerAnimationConnectedDot(int colorIndex) {
    if (!colorDotPooler) return;
    const bool hexa = isHexaLevelPlaying.Value();
    for (IColorIndexView* dot : colorDotPooler->GetCells(colorIndex)) {
        if (!dot->IsDefaultColorIndexView()) continue;
        if (hexa) {
            dot->ConnectedHexa();
        } else {
            dot->Connected();
        }
    }
}

void GameView::OnConnectedLineCallback(int colorIndex) {
    onConnectedLine.Raise(colorIndex);
    if (!lineProcess_ || !currentLevelData_) return;
    // The line that completes the level sets off the dots of every colour; any other line only its
    // own.
    if (lineProcess_->isCompletedWinLevel()) {
        for (int c : currentLevelData_->idLineColors) TriggerAnimationConnectedDot(c);
    } else {
        TriggerAnimationConnectedDot(colorIndex);
    }
}

// Closes a line whose last cell is still missing: the fill and the guide run to the end dot, and
// only then does the engine get that cell. Until the callback runs, the line data lacks the end
// position.
void GameView::LineProcessOnAutoCompleteLine(int colorIndex, Vector2 endPosition) {
    if (miniDotPooler) miniDotPooler->HideAll();
    if (lineFillView) lineFillView->autoFillLine(colorIndex, endPosition);
    const Line line = lineProcess_->GetLinesDataByColorIndex(colorIndex);
    // An empty line has no last cell, so the guide starts where it ends.
    const Vector2 start = line.empty() ? endPosition : line.back();
    const int opening = openingCount_;
    // Captures values, because the guide may call it after this method has returned.
    auto done = [this, opening, colorIndex, endPosition]() {
        // The level may have been opened again while the guide was sliding.
        if (openingCount_ != opening || !lineProcess_) return;
        lineProcess_->AddPosToLastLineByColorIndex(colorIndex, endPosition);
        if (boardBgView) boardBgView->setActiveBackgroundCellByPos(endPosition, colorIndex);
        OnConnectedLineCallback(colorIndex);
    };
    if (autoGuideView) {
        autoGuideView->AutoComplete(start, endPosition, done);
    } else {
        // Without a guide the line is completed at once, inside the engine's event.
        done();
    }
}

void GameView::LineProcessOnWin(PassedEnum passed) {
    // Set before anything else, so touches, hints and undo are refused while the win is handled.
    isWinningCurrentLevel_ = true;
    const LevelData& level = *currentLevelData_;

    if (winCount && winCountPerfect) {
        // Must be read before SetLevelScore overwrites it. The first perfect result raises both
        // counts, a plain pass of a level without a result raises only winCount, and repeating a
        // result changes neither.
        const PassedEnum previous = levelScoreStore.GetLevelScore(level.id);
        if (passed == PassedEnum::PassedPerfect && previous != PassedEnum::PassedPerfect) {
            winCountPerfect->SetValue(winCountPerfect->Value() + 1);
            winCount->SetValue(winCount->Value() + 1);
        } else if (passed == PassedEnum::Passed && previous == PassedEnum::None) {
            winCount->SetValue(winCount->Value() + 1);
        }
    }

    // Saved before onWinEvent, because the pack check that follows a win looks for levels without
    // a result and must find this one done.
    levelScoreStore.SetLevelScore(level, passed);
    gameViewInstance.CheckWinLevelDailyOrWeeklyPuzzle();

    // The effect is placed at the board's centre, so it needs the background view as well; without
    // a camera it gets size 0.
    if (winEffectView && boardBgView) {
        const Vector2 centre = boardBgView->BoardCenter();
        winEffectView->Setup(Packs::Vector3(centre.x, centre.y, 0.0f), isHexaLevelPlaying.Value(),
                             cam ? cam->orthographicCam() : 0.0f);
        if (passed == PassedEnum::PassedPerfect) {
            winEffectView->ShowEffectPerfect();
        } else {
            winEffectView->ShowEffectWinNormal();
        }
    }

    gameViewInstance.PauseTimerIfTimeModePlay();
    // Raised last: a listener may open another level, which would replace the data that the level
    // reference above points to.
    onWinEvent.Raise();
}

// ---------------------------------------------------------------------------------------------
// Mini dots and fills after a restore

void GameView::UpdateAllMiniDot() {
    if (!miniDotPooler || !lineProcess_ || !currentLevelData_) return;
    miniDotPooler->HideAll();
    const LineMap lines = lineProcess_->GetLinesData();
    for (const auto& [colorIndex, line] : lines) {
        if (line.empty()) continue;
        std::vector<Vector2> dotCells;
        for (const LevelCell& cell : currentLevelData_->cells) {
            if (cell.idColor0 == colorIndex && cell.IsDot())
                dotCells.push_back(CellIndexToLocalPosition(cell));
        }
        std::vector<Vector2> shown;
        for (Vector2 candidate : {line.back(), line.front()}) {
            const auto isDot = std::any_of(dotCells.begin(), dotCells.end(),
                                           [&](Vector2 d) { return Packs::IsSamePosition(d, candidate); });
            // A line of one cell has the same front and back, which would otherwise show two dots
            // in one place.
            const auto already = std::any_of(shown.begin(), shown.end(),
                                             [&](Vector2 s) { return Packs::IsSamePosition(s, candidate); });
            if (isDot || already) continue;
            shown.push_back(candidate);
            miniDotPooler->ShowDot(colorIndex, candidate);
        }
    }
}

void GameView::UpdateBoardColor() {
    if (!boardBgView || !lineProcess_) return;
    // All cells are switched off first, or cells that the restored lines no longer cover would
    // stay coloured.
    boardBgView->setInActiveAllBackgroundCells();
    for (const auto& [colorIndex, line] : lineProcess_->GetLinesData()) {
        boardBgView->setActiveBackgroundCells(line, colorIndex);
    }
}

// ---------------------------------------------------------------------------------------------
// Hint and undo

bool GameView::CompareListSwap(const std::vector<int>& solution, const std::vector<int>& line) {
    // True when both lists hold the same cells in the same or the reverse order, since a line may
    // be drawn from either dot. For the solution {3, 4, 5}, {5, 4, 3} matches from its back, while
    // {3, 5, 4} shares the front and fails at the second cell.
    if (solution.size() != line.size()) return false;
    if (solution.empty()) return true;
    const std::size_t n = solution.size();
    if (solution.front() == line.front()) {
        for (std::size_t i = 0; i < n; ++i) {
            if (solution[i] != line[i]) return false;
        }
        return true;
    }
    if (solution.front() == line.back()) {
        for (std::size_t i = 0; i < n; ++i) {
            if (solution[i] != line[n - 1 - i]) return false;
        }
        return true;
    }
    return false;
}

// Complete here means drawn along the solution's own cells. A colour whose dots are joined by
// another route is not complete, so a hint may still pick it.
bool GameView::CheckColorCompleted(int colorIndex) const {
    if (!lineProcess_ || !currentLevelData_) return false;
    const LineMap lines = lineProcess_->GetLinesData();
    const Line* line = lines.Find(colorIndex);
    if (!line) return false;
    std::vector<int> ids;
    ids.reserve(line->size());
    for (Vector2 p : *line) ids.push_back(lineProcess_->PositionToCellIndex(p));
    return CompareListSwap(currentLevelData_->GetLineCellIdsByColorIndex(colorIndex), ids);
}

bool GameView::Hint() {
    if (!currentLevelData_ || !lineProcess_) return false;
    if (isWinningCurrentLevel_) {
        Packs::Log::Warning("User already win this level!!");
        return false;
    }
    // Takes the first unfinished colour in the level's own order and draws its whole line, so one
    // call solves at most one colour.
    for (int colorIndex : currentLevelData_->idLineColors) {
        if (!CheckColorCompleted(colorIndex)) return DoHint(colorIndex);
    }
    Packs::Log::Warning("Cannot Hint Because Cannot Find Color Not Complete!=>All Color Completed!");
    return false;
}

bool GameView::DoHint(int colorIndex) {
    const std::vector<int>& ids = currentLevelData_->GetLineCellIdsByColorIndex(colorIndex);
    Line positions;
    positions.reserve(ids.size());
    for (int id : ids) positions.push_back(lineProcess_->CellIndexToCellPosition(id));
    // A line needs two ends; a solution of one cell or none gives no hint.
    if (positions.size() <= 1) return false;

    if (isDotThemeDefaultUse() && hintDotPooler) {
        hintDotPooler->GenerateDot(positions.front(), colorIndex);
        hintDotPooler->GenerateDot(positions.back(), colorIndex);
    }
    if (colorDotPooler) {
        for (Vector2 end : {positions.front(), positions.back()}) {
            if (IColorIndexView* dot = colorDotPooler->GetCell(end, colorIndex);
                dot && dot->IsDefaultColorIndexView()) {
                // Hides the letters at both ends of the hinted line. They return when the colour
                // is drawn again, when an undo frees it or when a level is opened.
                dot->ForceHideLetter(true);
            }
        }
    }
    // Saved before AddLine, which can complete the level and run the win listeners before it
    // returns.
    const int opening = openingCount_;
    lineProcess_->AddLine(colorIndex, positions);
    // A win handler may have opened another level meanwhile.
    if (openingCount_ != opening) return true;
    // Recorded as its own step, so Undo can take the hint back.
    if (undoHelper_) undoHelper_->AddSnapshot(Snapshot(lineProcess_->GetLinesData()));
    TriggerAnimationConnectedDot(colorIndex);
    return true;
}

void GameView::Undo() {
    if (!currentLevelData_ || !lineProcess_ || !undoHelper_) return;
    if (isWinningCurrentLevel_) {
        Packs::Log::Warning("User already win this level");
        return;
    }
    if (!undoHelper_->CanUndo()) {
        Packs::Log::Warning("Cannot Undo Because Not Enough SnapShoot!");
        return;
    }
    // Read before the restore below changes the history. The last entry of the map gives the
    // colour whose letters are freed: with colours 2, 0, 5 the index is 3 - 1 = 2, which is colour
    // 5.
    if (const Snapshot* last = undoHelper_->LastSnapshot(); last && !last->LineCreated().empty()) {
        const LineMap& lastLines = last->LineCreated();
        ForceHideLettersOfColor(lastLines[lastLines.size() - 1].colorIndex, false);
    }
    // The shared pointer keeps the snapshot alive while the engine reads its lines; with nothing
    // to restore, the engine is given null.
    std::shared_ptr<const Snapshot> restored = undoHelper_->RestoreLastSnapshot();
    lineProcess_->ApplyData(restored ? &restored->LineCreated() : nullptr);
    onUndo.Raise();
}

}  // namespace GameComponents
