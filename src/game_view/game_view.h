#pragma once
// GameView: the board controller. It owns the line engine and the undo history of the open level,
// turns fingers into pen calls, keeps the board views in step with the engine's events, performs
// hint and undo, and on a win records the result and starts the win sequence.
//
// The session, stores and kept values come with the constructor and stay for the object's life.
// The board views belong to a play scene: BindViews hands them over when the scene is built, and
// UnbindViews forgets them when it goes. A level cannot open while no views are bound. The
// controller registers itself in the session when enabled.

#include <memory>
#include <vector>

#include "core/event.h"
#include "core/vector2.h"
#include "data_manager/saved_data_bool_object.h"
#include "data_manager/saved_data_int_object.h"
#include "game_view/game_view_instance.h"
#include "game_view/i_auto_guide_view.h"
#include "game_view/i_board_bg_view.h"
#include "game_view/i_color_index_dot_pooler.h"
#include "game_view/i_finger_view.h"
#include "game_view/i_game_view.h"
#include "game_view/i_game_view_camera.h"
#include "game_view/i_hint_tick_view.h"
#include "game_view/i_line_fill_view.h"
#include "game_view/i_win_effect_view.h"
#include "level_data/level_data.h"
#include "line_engine/line_process.h"
#include "line_engine/stroke_walk.h"
#include "line_engine/undo_helper.h"

namespace GameComponents {

class LevelScoreStore;

class GameView : public IGameView {
  public:
    // The hit test radius around a cell centre, in board units, on both kinds of board.
    static constexpr float kHitRadius = 0.5f;
    // A pointer that was off every cell (off the board or over a locked cell) and is found again
    // more than this many cells from the stroke's end has jumped: the stroke's rules take it there
    // along a suggested path. Every other move is walked cell by cell (StrokeWalk).
    static constexpr float kJumpCells = 2.0f;
    // The distance of neighbouring hexagonal rows, the cell size the jump is measured in there.
    static constexpr float kHexCellPitch = 0.866f;

    // What the controller needs for its whole life.
    struct Deps {
        GameViewInstance& gameViewInstance;
        LevelScoreStore& levelScoreStore;
        Packs::SavedDataIntObject& currentMoveDrawLine;
        Packs::SavedDataBoolObject& isHexaLevelPlaying;
        Packs::SavedDataBoolObject* IsCircleDotThemeDefault = nullptr;  // optional
        // Optional; the win counters count only when both are given.
        Packs::SavedDataIntObject* winCount = nullptr;
        Packs::SavedDataIntObject* winCountPerfect = nullptr;
    };
    // The board views of one play scene.
    struct Views {
        IGameViewCamera& cam;
        IBoardBgView& boardBgView;
        ILineFillView& lineFillView;
        IColorIndexDotPooler& colorDotPooler;
        IColorIndexDotPooler& miniDotPooler;
        IAutoGuideView& autoGuideView;
        IFingerView& fingerView;
        IHintTickView* hintDotPooler = nullptr;   // optional
        IWinEffectView* winEffectView = nullptr;  // optional
    };

    Packs::Event<const LevelData&> onGeneratedLevel;
    Packs::Event<> onWinEvent;
    Packs::Event<> onTriggerCloseLevel;
    Packs::Event<> onStartDraw;
    Packs::Event<int> onConnectedLine;
    // Raised when an undo is taken (the board went back one snapshot).
    Packs::Event<> onUndo;

    explicit GameView(Deps deps);
    GameView(const GameView&) = delete;
    GameView& operator=(const GameView&) = delete;
    ~GameView() override;

    void OnEnable();
    void OnDisable();

    // Binds the views of the play scene being built (replacing any earlier ones).
    void BindViews(const Views& views);
    // The optional win effect of the scene, when it is built after the other views.
    void BindWinEffectView(IWinEffectView* view) { winEffectView = view; }
    // Forgets the views (their scene is going); the open level stays as it was.
    void UnbindViews();
    bool ViewsBound() const { return boardBgView != nullptr; }

    // IGameView
    void Undo() override;
    bool Hint() override;
    void OpenLevel(const LevelData& levelData) override;
    void CloseLevel() override;
    const LevelData* CurrentLevelData() const override { return currentLevelData_.get(); }
    int CurrentMoveDrawLine() const override;
    bool IsWinningCurrentLevel() const override { return isWinningCurrentLevel_; }
    UndoHelper* CurrentUndoHelper() override { return undoHelper_.get(); }

    // Touch handlers: a finger's point on the board plane (the camera's world point of the screen
    // point; the controller sits at the board origin) and whether it is over an on-screen control.
    void OnFingerDown(Packs::Vector2 boardPoint, bool isOverGui);
    // During a stroke the way from the last point is walked through every cell it crosses, and each
    // cell is handed to the engine in order as a pen step (LineProcess::StepWhenPenDown): the line
    // goes where the pointer went and nowhere else. Only a real jump (kJumpCells) is handed as one
    // pen move that may fill the gap. At an exact corner the walk prefers the cell the stroke may
    // step into without crossing a wall or cutting another line.
    void OnFingerUpdate(Packs::Vector2 boardPoint);
    // The lift at a point: the way there is followed first, then the stroke ends.
    void OnFingerUp(Packs::Vector2 boardPoint);
    // The lift where the pointer last was.
    void OnFingerUp();

    // The centre of the first board cell within the hit radius of the point, else the point itself.
    Packs::Vector2 GetCellPositionByLocalPosition(Packs::Vector2 localPosition) const;
    static Packs::Vector2 CellIndexToLocalPosition(const LevelCell& cell);

    // The colour's line is its solution, in either direction.
    bool CheckColorCompleted(int colorIndex) const;
    // Equal lists, or the second reversed equals the first (see the board controller's hint rule).
    static bool CompareListSwap(const std::vector<int>& solution, const std::vector<int>& line);

    LineProcess* GetLineProcess() { return lineProcess_.get(); }
    const LineProcess* GetLineProcess() const { return lineProcess_.get(); }
    bool GeneratedLevel() const { return currentLevelData_ != nullptr; }
    bool isDotThemeDefaultUse() const;

  private:
    GameViewInstance& gameViewInstance;
    LevelScoreStore& levelScoreStore;
    Packs::SavedDataIntObject& currentMoveDrawLine_;
    Packs::SavedDataBoolObject& isHexaLevelPlaying;
    Packs::SavedDataBoolObject* IsCircleDotThemeDefault;  // optional
    Packs::SavedDataIntObject* winCount;                  // optional
    Packs::SavedDataIntObject* winCountPerfect;           // optional

    // The bound views: all null, or every required one set.
    IGameViewCamera* cam = nullptr;
    IBoardBgView* boardBgView = nullptr;
    ILineFillView* lineFillView = nullptr;
    IColorIndexDotPooler* colorDotPooler = nullptr;
    IColorIndexDotPooler* miniDotPooler = nullptr;
    IHintTickView* hintDotPooler = nullptr;  // optional
    IAutoGuideView* autoGuideView = nullptr;
    IFingerView* fingerView = nullptr;
    IWinEffectView* winEffectView = nullptr;  // optional

    void SubscribeEngine();
    void LineProcessOnWin(PassedEnum passed);
    void LineProcessOnShowMiniDot(int colorIndex, Packs::Vector2 position);
    void LineProcessOnHideMiniDot(Packs::Vector2 position, int colorIndex);
    void LineProcessOnVibrateCell(Packs::Vector2 cellPosition, int colorIndex);
    void LineProcessOnLinesDataChanged();
    void LineProcessOnStartChangeLineOfColor(int colorIndex);
    void LineProcessOnFinishChangeLineOfColor(int colorIndex);
    void LineProcessOnAutoCompleteLine(int colorIndex, Packs::Vector2 endPosition);
    void LineProcessOnUpdateCurrentMoves();
    void LineProcessOnNewDataApply();
    void OnConnectedLineCallback(int colorIndex);

    void TriggerAnimationConnectedDot(int colorIndex);
    void ForceHideLettersOfColor(int colorIndex, bool force);
    void HideTicksOfColorsNotComplete();
    bool DoHint(int colorIndex);
    void UpdateAllMiniDot();
    void UpdateBoardColor();
    bool IsHexa() const;
    bool AcceptsTouch() const;
    void FollowPointer(Packs::Vector2 boardPoint);
    const BoardCell* BoardCellAt(const StrokeWalk& walk, GridPosition position) const;
    bool CanStrokeEnter(const StrokeWalk& walk, GridPosition from, GridPosition to) const;
    bool FarFromStrokeEnd(Packs::Vector2 cellPosition) const;

    std::unique_ptr<LevelData> currentLevelData_;
    bool isWinningCurrentLevel_ = false;
    // Counts openings, so that late callbacks (a sliding guide) can tell their level is gone.
    int openingCount_ = 0;
    std::unique_ptr<UndoHelper> undoHelper_;
    std::unique_ptr<LineProcess> lineProcess_;
    // The stroke's pointer: its last point, the cell last handed to the engine, whether the way since
    // then left every cell, and the cell of the finger-down still to hand over at the first move.
    Packs::Vector2 lastPenPoint_;
    int lastHandedCellId_ = LevelCell::noneCellId;
    bool pointerLost_ = false;
    Packs::Vector2 downCellPosition_;
    bool downCellPending_ = false;
    Packs::Subscription themeSubscription_;
};

}  // namespace GameComponents
