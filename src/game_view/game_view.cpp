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
      _currentMoveDrawLine(deps._currentMoveDrawLine),
      isHexaLevelPlaying(deps.isHexaLevelPlaying),
      IsCircleDotThemeDefault(deps.IsCircleDotThemeDefault),
      winCount(deps.winCount),
      winCountPerfect(deps.winCountPerfect) {}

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
    OnDisable();
}

void GameView::OnEnable() {
    gameViewInstance.RegisterGameView(this);
    if (IsCircleDotThemeDefault) {
        themeSubscription_ = IsCircleDotThemeDefault->OnDataChanged.Scoped([this](bool) {
            if (!isDotThemeDefaultUse() && hintDotPooler) hintDotPooler->HideAll();
        });
    }
}

void GameView::OnDisable() {
    themeSubscription_.Reset();
}

int GameView::CurrentMoveDrawLine() const {
    return _currentMoveDrawLine.Value();
}

bool GameView::isDotThemeDefaultUse() const {
    return IsCircleDotThemeDefault == nullptr || IsCircleDotThemeDefault->Value();
}

bool GameView::IsHexa() const {
    return _currentLevelData && _currentLevelData->cellTypeMap() == CellTypeMap::Hexa;
}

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
    levelData->ReNormalize();

    ++_openingCount;
    _lineProcess.reset();
    _currentLevelData = std::move(levelData);
    const LevelData& level = *_currentLevelData;
    _isWinningCurrentLevel = false;
    _currentMoveDrawLine.SetValue(0);
    const bool hexa = level.cellTypeMap() == CellTypeMap::Hexa;
    isHexaLevelPlaying.SetValue(hexa);

    levelScoreStore.SetIdLevelPlayingOfPack(level.packId, level.id);
    if (autoGuideView) autoGuideView->Setup(level.cellTypeMap());

    _lineProcess = std::make_unique<LineProcess>(level, gameViewInstance);
    SubscribeEngine();

    if (boardBgView) {
        boardBgView->ShowBoardBg(level);
        if (cam) cam->Setup(boardBgView->BoarCenter(), boardBgView->BoardWorldSize(), hexa);
    }

    if (colorDotPooler) {
        for (IColorIndexView* dot : colorDotPooler->GetCells()) {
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
            if (cell.dotType() == DotType::Start || cell.dotType() == DotType::End) {
                colorDotPooler->ShowDot(cell.idColor0, CellIndexToLocalPosition(cell));
            }
        }
    }

    _undoHelper = std::make_unique<UndoHelper>();
    onGeneratedLevel.Raise(level);
}

void GameView::CloseLevel() {
    if (boardBgView) {
        boardBgView->ClearBg();
        if (cam) cam->Setup(boardBgView->BoarCenter(), boardBgView->BoardWorldSize(), IsHexa());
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

void GameView::SubscribeEngine() {
    LineProcess& lp = *_lineProcess;
    lp.SubscribeOnWin([this](PassedEnum passed) { LineProcessOnOnWin(passed); });
    lp.SubscribeOnShowMiniDot([this](int c, Vector2 p) { LineProcessOnOnShowMiniDot(c, p); });
    lp.SubscribeOnHideMiniDot([this](Vector2 p, int c) { LineProcessOnOnHideMiniDot(p, c); });
    lp.SubscribeOnVibrateCell([this](Vector2 p, int c) { LineProcessOnOnVibrateCell(p, c); });
    lp.SubscribeOnLinesDataChanged([this]() { LineProcessOnOnLinesDataChanged(); });
    lp.SubscribeOnStartChangeLineOfColor([this](int c) { LineProcessOnOnStartChangeLineOfColor(c); });
    lp.SubscribeOnFinishChangeLineOfColor([this](int c) { LineProcessOnOnFinishChangeLineOfColor(c); });
    lp.SubscribeAutoCompleteLine([this](int c, Vector2 p) { LineProcessOnAutoCompleteLine(c, p); });
    lp.SubscribeOnUpdateCurrentMoves([this]() { LineProcessOnUpdateCurrentMoves(); });
    lp.SubscribeOnNewDataApply([this]() { LineProcessOnNewDataApply(); });
    lp.SubscribeOnConnectedLine([this](int c) { OnConnectedLineCallback(c); });
}

// ---------------------------------------------------------------------------------------------
// Touches

bool GameView::AcceptsTouch() const {
    return _currentLevelData && _lineProcess && !_isWinningCurrentLevel;
}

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
    _lineProcess->TriggerPenDown(cellPosition);
    if (!_lineProcess || !_lineProcess->IsDrawing()) return;
    _lastPenPoint = boardPoint;
    // The first move starts where the finger went down: on a line's middle that cuts it back there.
    _downCellPosition = cellPosition;
    _downCellPending = true;
    _lastHandedCellId = LevelCell::noneCellId;
    _pointerLost = false;
    if (fingerView) {
        fingerView->Show(_lineProcess->DrawingColorIndex(), boardPoint, _currentLevelData->cellTypeMap());
        fingerView->SetFullAlpha(true);
    }
    onStartDraw.Raise();
}

const BoardCell* GameView::BoardCellAt(const StrokeWalk& walk, GridPosition position) const {
    return gameViewInstance.listCellLevelGen().FindByPosition(walk.Centre(position));
}

bool GameView::CanStrokeEnter(const StrokeWalk& walk, GridPosition from, GridPosition to) const {
    const BoardCell* target = BoardCellAt(walk, to);
    if (!target || !_lineProcess) return false;
    const int color = _lineProcess->DrawingColorIndex();
    const LevelCell& cell = target->levelCell();
    if (LineProcess::IsStartOrEndDotOfOtherLine(cell, color)) return false;
    if (_lineProcess->IsThisPositionDrewByOtherColorIndex(cell, color)) return false;
    const BoardCell* source = BoardCellAt(walk, from);
    return !source || _lineProcess->isCanDrawLine2Cells(source->levelCell(), cell, color);
}

bool GameView::FarFromStrokeEnd(Vector2 cellPosition) const {
    const Line& stroke = _lineProcess->CurrentLineDrawing();
    if (stroke.empty()) return false;
    const float pitch = IsHexa() ? kHexCellPitch : 1.0f;
    return Vector2::Distance(stroke.back(), cellPosition) > kJumpCells * pitch * 1.01f;
}

void GameView::FollowPointer(Vector2 boardPoint) {
    const Vector2 from = _lastPenPoint;
    _lastPenPoint = boardPoint;
    const int opening = _openingCount;
    auto stillDrawing = [&]() {
        return _openingCount == opening && _lineProcess && _lineProcess->IsDrawing();
    };
    const BoardCellList& cells = gameViewInstance.listCellLevelGen();
    if (_downCellPending) {
        _downCellPending = false;
        if (const BoardCell* down = cells.FindByPosition(_downCellPosition)) {
            _lastHandedCellId = down->levelCell().id;
            _lineProcess->StepWhenPenDown(down->position());
            if (!stillDrawing()) return;
        }
    }
    if (cells.empty()) return;

    // The walk is clipped to the board and a cell around it: a pointer far off is simply lost.
    Vector2 low = cells[0].position(), high = low;
    for (const BoardCell& cell : cells) {
        const Vector2 p = cell.position();
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    low -= Vector2{1.0f, 1.0f};
    high += Vector2{1.0f, 1.0f};
    Vector2 a = from, b = boardPoint;
    if (!StrokeWalk::ClipToBox(a, b, low, high)) {
        _pointerLost = true;
        return;
    }

    const StrokeWalk walk(_currentLevelData->cellTypeMap());
    const StrokeWalk::CanEnter canEnter = [&](GridPosition p, GridPosition q) {
        return CanStrokeEnter(walk, p, q);
    };
    for (GridPosition position : walk.Walk(a, b, canEnter)) {
        const BoardCell* cell = BoardCellAt(walk, position);
        if (!cell) {
            _pointerLost = true;  // off the board, or over a locked cell
            continue;
        }
        const bool foundAgain = _pointerLost;
        _pointerLost = false;
        if (cell->levelCell().id == _lastHandedCellId) continue;
        _lastHandedCellId = cell->levelCell().id;
        if (foundAgain && FarFromStrokeEnd(cell->position())) {
            // A real jump: the stroke's rules fill the gap along a suggested path.
            _lineProcess->UpdateWhenPenDown(cell->position());
        } else {
            _lineProcess->StepWhenPenDown(cell->position());
        }
        if (!stillDrawing()) return;
    }
}

void GameView::OnFingerUpdate(Vector2 boardPoint) {
    if (!AcceptsTouch()) return;
    if (_lineProcess->IsDrawing()) {
        FollowPointer(boardPoint);
        if (!AcceptsTouch()) return;
    }
    if (fingerView) {
        fingerView->UpdatePosition(boardPoint);
        fingerView->SetFullAlpha(_lineProcess->IsValidPoint(GetCellPositionByLocalPosition(boardPoint)));
    }
}

void GameView::OnFingerUp(Vector2 boardPoint) {
    if (!AcceptsTouch()) return;
    if (_lineProcess->IsDrawing()) FollowPointer(boardPoint);
    OnFingerUp();
}

void GameView::OnFingerUp() {
    if (!AcceptsTouch()) return;
    _lineProcess->TriggerPenUp();
    if (fingerView) fingerView->Hide();
}

// ---------------------------------------------------------------------------------------------
// Engine events

void GameView::LineProcessOnOnShowMiniDot(int colorIndex, Vector2 position) {
    if (!miniDotPooler) return;
    miniDotPooler->HideAll();
    miniDotPooler->ShowDot(colorIndex, position);
}

void GameView::LineProcessOnOnHideMiniDot(Vector2 position, int colorIndex) {
    if (miniDotPooler) miniDotPooler->HideDot(position, colorIndex);
}

void GameView::LineProcessOnOnVibrateCell(Vector2 cellPosition, int colorIndex) {
    for (IColorIndexDotPooler* layer : {colorDotPooler, miniDotPooler}) {
        if (!layer) continue;
        IColorIndexView* dot = layer->GetCell(cellPosition, colorIndex);
        if (dot && dot->IsDefaultColorIndexView()) dot->Vibrate();
    }
}

void GameView::HideTicksOfColorsNotComplete() {
    if (hintDotPooler) hintDotPooler->HideByColorIndexList(_lineProcess->listColorIndexNotCompleteDrew());
}

void GameView::LineProcessOnOnLinesDataChanged() {
    const LineMap lines = _lineProcess->GetLinesData();
    if (miniDotPooler) {
        for (const auto& [colorIndex, line] : lines) miniDotPooler->HideDot(colorIndex, line);
    }
    if (lineFillView) lineFillView->UpdateView(lines);
    HideTicksOfColorsNotComplete();
}

void GameView::ForceHideLettersOfColor(int colorIndex, bool force) {
    if (!colorDotPooler) return;
    for (IColorIndexView* dot : colorDotPooler->GetCells(colorIndex)) {
        if (dot->IsDefaultColorIndexView()) dot->ForceHideLetter(force);
    }
}

void GameView::LineProcessOnOnStartChangeLineOfColor(int colorIndex) {
    if (boardBgView) boardBgView->setInActiveCellByColorIndex(colorIndex);
    if (hintDotPooler) hintDotPooler->HideByColorIndex(colorIndex);
    ForceHideLettersOfColor(colorIndex, false);
}

void GameView::LineProcessOnOnFinishChangeLineOfColor(int /*colorIndex*/) {
    const LineMap lines = _lineProcess->GetLinesData();
    if (boardBgView) {
        for (const auto& [colorIndex, line] : lines) boardBgView->setActiveBackgroundCells(line, colorIndex);
    }
    if (_undoHelper) _undoHelper->AddSnapshot(Snapshot(lines));
    HideTicksOfColorsNotComplete();
}

void GameView::LineProcessOnUpdateCurrentMoves() {
    _currentMoveDrawLine.SetValue(_currentMoveDrawLine.Value() + 1);
}

void GameView::LineProcessOnNewDataApply() {
    LineProcessOnOnLinesDataChanged();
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
    if (!_lineProcess || !_currentLevelData) return;
    if (_lineProcess->isCompletedWinLevel()) {
        for (int c : _currentLevelData->idLineColors) TriggerAnimationConnectedDot(c);
    } else {
        TriggerAnimationConnectedDot(colorIndex);
    }
}

void GameView::LineProcessOnAutoCompleteLine(int colorIndex, Vector2 endPosition) {
    if (miniDotPooler) miniDotPooler->HideAll();
    if (lineFillView) lineFillView->autoFillLine(colorIndex, endPosition);
    const Line line = _lineProcess->GetLinesDataByColorIndex(colorIndex);
    const Vector2 start = line.empty() ? endPosition : line.back();
    const int opening = _openingCount;
    auto done = [this, opening, colorIndex, endPosition]() {
        // The level may have been opened again while the guide was sliding.
        if (_openingCount != opening || !_lineProcess) return;
        _lineProcess->AddPosToLastLineByColorIndex(colorIndex, endPosition);
        if (boardBgView) boardBgView->setActiveBackgroundCellByPos(endPosition, colorIndex);
        OnConnectedLineCallback(colorIndex);
    };
    if (autoGuideView) {
        autoGuideView->AutoComplete(start, endPosition, done);
    } else {
        done();
    }
}

void GameView::LineProcessOnOnWin(PassedEnum passed) {
    _isWinningCurrentLevel = true;
    const LevelData& level = *_currentLevelData;

    if (winCount && winCountPerfect) {
        const PassedEnum previous = levelScoreStore.GetLevelScore(level.id);
        if (passed == PassedEnum::PassedPerfect && previous != PassedEnum::PassedPerfect) {
            winCountPerfect->SetValue(winCountPerfect->Value() + 1);
            winCount->SetValue(winCount->Value() + 1);
        } else if (passed == PassedEnum::Passed && previous == PassedEnum::None) {
            winCount->SetValue(winCount->Value() + 1);
        }
    }

    levelScoreStore.SetLevelScore(level, passed);
    gameViewInstance.CheckWinLevelDailyOrWeeklyPuzzle();

    if (winEffectView && boardBgView) {
        const Vector2 centre = boardBgView->BoarCenter();
        winEffectView->Setup(Packs::Vector3(centre.x, centre.y, 0.0f), isHexaLevelPlaying.Value(),
                             cam ? cam->orthographicCam() : 0.0f);
        if (passed == PassedEnum::PassedPerfect) {
            winEffectView->ShowEffectPerfect();
        } else {
            winEffectView->ShowEffectWinNormal();
        }
    }

    gameViewInstance.PauseTimerIfTimeModePlay();
    onWinEvent.Raise();
}

// ---------------------------------------------------------------------------------------------
// Mini dots and fills after a restore

void GameView::UpdateAllMiniDot() {
    if (!miniDotPooler || !_lineProcess || !_currentLevelData) return;
    miniDotPooler->HideAll();
    const LineMap lines = _lineProcess->GetLinesData();
    for (const auto& [colorIndex, line] : lines) {
        if (line.empty()) continue;
        std::vector<Vector2> dotCells;
        for (const LevelCell& cell : _currentLevelData->cells) {
            if (cell.idColor0 == colorIndex && cell.IsDot())
                dotCells.push_back(CellIndexToLocalPosition(cell));
        }
        std::vector<Vector2> shown;
        for (Vector2 candidate : {line.back(), line.front()}) {
            const auto isDot = std::any_of(dotCells.begin(), dotCells.end(),
                                           [&](Vector2 d) { return Packs::IsSamePosition(d, candidate); });
            const auto already = std::any_of(shown.begin(), shown.end(),
                                             [&](Vector2 s) { return Packs::IsSamePosition(s, candidate); });
            if (isDot || already) continue;
            shown.push_back(candidate);
            miniDotPooler->ShowDot(colorIndex, candidate);
        }
    }
}

void GameView::UpdateBoardColor() {
    if (!boardBgView || !_lineProcess) return;
    boardBgView->setInActiveAllBackgroundCells();
    for (const auto& [colorIndex, line] : _lineProcess->GetLinesData()) {
        boardBgView->setActiveBackgroundCells(line, colorIndex);
    }
}

// ---------------------------------------------------------------------------------------------
// Hint and undo

bool GameView::CompareListSwap(const std::vector<int>& solution, const std::vector<int>& line) {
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

bool GameView::CheckColorCompleted(int colorIndex) const {
    if (!_lineProcess || !_currentLevelData) return false;
    const LineMap lines = _lineProcess->GetLinesData();
    const Line* line = lines.Find(colorIndex);
    if (!line) return false;
    std::vector<int> ids;
    ids.reserve(line->size());
    for (Vector2 p : *line) ids.push_back(_lineProcess->PositionToCellIndex(p));
    return CompareListSwap(_currentLevelData->GetLineCellIdsByColorIndex(colorIndex), ids);
}

bool GameView::Hint() {
    if (!_currentLevelData || !_lineProcess) return false;
    if (_isWinningCurrentLevel) {
        Packs::Log::Warning("User already win this level!!");
        return false;
    }
    for (int colorIndex : _currentLevelData->idLineColors) {
        if (!CheckColorCompleted(colorIndex)) return DoHint(colorIndex);
    }
    Packs::Log::Warning("Cannot Hint Because Cannot Find Color Not Complete!=>All Color Completed!");
    return false;
}

bool GameView::DoHint(int colorIndex) {
    const std::vector<int>& ids = _currentLevelData->GetLineCellIdsByColorIndex(colorIndex);
    Line positions;
    positions.reserve(ids.size());
    for (int id : ids) positions.push_back(_lineProcess->CellIndexToCellPosition(id));
    if (positions.size() <= 1) return false;

    if (isDotThemeDefaultUse() && hintDotPooler) {
        hintDotPooler->GenerateDot(positions.front(), colorIndex);
        hintDotPooler->GenerateDot(positions.back(), colorIndex);
    }
    if (colorDotPooler) {
        for (Vector2 end : {positions.front(), positions.back()}) {
            if (IColorIndexView* dot = colorDotPooler->GetCell(end, colorIndex);
                dot && dot->IsDefaultColorIndexView()) {
                dot->ForceHideLetter(true);
            }
        }
    }
    const int opening = _openingCount;
    _lineProcess->AddLine(colorIndex, positions);
    // A win handler may have opened another level meanwhile.
    if (_openingCount != opening) return true;
    if (_undoHelper) _undoHelper->AddSnapshot(Snapshot(_lineProcess->GetLinesData()));
    TriggerAnimationConnectedDot(colorIndex);
    return true;
}

void GameView::Undo() {
    if (!_currentLevelData || !_lineProcess || !_undoHelper) return;
    if (_isWinningCurrentLevel) {
        Packs::Log::Warning("User already win this level");
        return;
    }
    if (!_undoHelper->CanUndo()) {
        Packs::Log::Warning("Cannot Undo Because Not Enough SnapShoot!");
        return;
    }
    if (const Snapshot* last = _undoHelper->LastSnapshot(); last && !last->LineCreated().empty()) {
        const LineMap& lastLines = last->LineCreated();
        ForceHideLettersOfColor(lastLines[lastLines.size() - 1].colorIndex, false);
    }
    std::shared_ptr<const Snapshot> restored = _undoHelper->RestoreLastSnapshot();
    _lineProcess->ApplyData(restored ? &restored->LineCreated() : nullptr);
    onUndo.Raise();
}

}  // namespace GameComponents
