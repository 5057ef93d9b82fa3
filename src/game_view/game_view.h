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
#include "line_engine/undo_helper.h"

namespace GameComponents {

class LevelScoreStore;

class GameView : public IGameView {
  public:
    // The hit test radius around a cell centre, in board units, on both kinds of board.
    static constexpr float kHitRadius = 0.5f;
    // The longest pen step handed to the line engine, in board units: half a cell (square cells
    // are 1 wide, hexagonal columns 0.725 apart). A pointer that moved further since its last
    // report (a mouse dragged fast) is walked there in steps of this length, so that it draws
    // what a finger reporting every few pixels draws.
    static constexpr float kMaxPenStepSquare = 0.5f;
    static constexpr float kMaxPenStepHexa = 0.725f * 0.5f;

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
    // A move further than half a cell from the last point is handed over in steps of at most
    // half a cell along the straight way between them.
    void OnFingerUpdate(Packs::Vector2 boardPoint);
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
    void PenMoveTo(Packs::Vector2 boardPoint);

    std::unique_ptr<LevelData> currentLevelData_;
    bool isWinningCurrentLevel_ = false;
    // Counts openings, so that late callbacks (a sliding guide) can tell their level is gone.
    int openingCount_ = 0;
    std::unique_ptr<UndoHelper> undoHelper_;
    std::unique_ptr<LineProcess> lineProcess_;
    // The last finger point handed to the engine during a stroke.
    Packs::Vector2 lastPenPoint_;
    Packs::Subscription themeSubscription_;
};

}  // namespace GameComponents
