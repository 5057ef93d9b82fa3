#pragma once
// GameViewInstance: the shared session of the level being played. It owns the level flow: screens
// choose a board or a mode's board and open levels through its operations, never by writing its
// state. It forwards to the one live board controller, decides which level follows a win and
// titles boards. One instance lives for the whole run.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/color.h"
#include "core/event.h"
#include "core/play_mode.h"
#include "game_view/i_game_view.h"
#include "game_view/i_game_view_change_effect.h"
#include "level_data/level_data.h"
#include "level_data/level_group.h"
#include "line_engine/board_cell_list.h"
#include "line_engine/i_line_session.h"
#include "progress/i_streak_level_process.h"

namespace GameComponents {

class LevelDataObject;
class LevelScoreStore;

class GameViewInstance : public ILineSession {
  public:
    // Colour of the pack group the player chose (selection screens write it, the bar reads it).
    Packs::Color packGroupColorSelect = Packs::Color::White();
    LevelScoreStore* levelScoreStore = nullptr;  // required for the next-level rule
    // The difficulty word of a grid size (a column count); empty text when not configured.
    std::function<std::string(int gridSize)> difficultHelper;

    Packs::Event<const LevelData&> onTriggerOpenLevel;
    Packs::Event<> onTriggerPassedAllLevelInGroup;
    Packs::Event<> onTriggerAskPlayNextBoardInGroup;
    Packs::Event<> PauseTimerEvent;
    Packs::Event<> NextTimeTrialGameEvent;
    // Endless play: the level after a win is made on demand, not taken from a board.
    Packs::Event<> NextEndlessLevelEvent;

    using Boards = std::map<int, std::vector<LevelData>>;

    // The cells of the board on screen, in level cell order, without locked cells; the board view
    // fills it, the line engine and the controller's hit test read it.
    const BoardCellList& listCellLevelGen() const override { return listCellLevelGen_; }
    BoardCellList& listCellLevelGen() { return listCellLevelGen_; }

    // What is being played. The state changes only through the operations below.
    Packs::PlayMode CurrentPlayMode() const { return playMode_; }
    void SetCurrentPlayMode(Packs::PlayMode mode) { playMode_ = mode; }
    // Every board of the current pack, by page id, in ascending order (free play only).
    const Boards& DictBoardInGroupLevels() const { return boards_; }
    // The levels of the board being played, in board order.
    const std::vector<LevelData>& CurrentGroupLevel() const { return currentBoard_; }
    // The board offered after the current one; empty when there is none.
    const std::vector<LevelData>& NextGroupLevel() const { return nextBoard_; }
    const LevelDataObject* CurrentPack() const { return currentPack_; }
    // The page id of the board being played, or -1.
    int CurrentBoardPage() const;

    // The live board controller and board transition; they register themselves when enabled.
    IGameView* Instance() const { return instance_; }
    void RegisterGameView(IGameView* view) { instance_ = view; }
    IGameViewChangeEffect* GameViewChangeEffectInstance() const { return changeEffect_; }
    void RegisterChangeEffect(IGameViewChangeEffect* effect) { changeEffect_ = effect; }

    const LevelData* CurrentLevel() const { return instance_ ? instance_->CurrentLevelData() : nullptr; }
    int CurrentMoveDrawLine() const override { return instance_ ? instance_->CurrentMoveDrawLine() : 0; }

    void SetFreePlayMode() { playMode_ = Packs::PlayMode::FreePlay; }
    void SetDailyPuzzleMode() { playMode_ = Packs::PlayMode::DailyPuzzle; }
    void SetWeeklyPuzzleMode() { playMode_ = Packs::PlayMode::WeeklyPuzzle; }
    void SetTimeTrialMode() { playMode_ = Packs::PlayMode::TimeTrial; }
    void SetNonePlayMode() { playMode_ = Packs::PlayMode::None; }
    void SetEndlessMode() { playMode_ = Packs::PlayMode::Endless; }

    // --- Level flow -------------------------------------------------------------------------------
    // Free play: takes the pack's boards and makes board `idPage` the current one. False (and
    // nothing changed) when the pack has no such board.
    bool ChooseBoard(const LevelDataObject* pack, Boards boards, int idPage);
    // A daily, weekly or time-trial board: the mode, the board and no pack boards.
    void ChooseModeBoard(Packs::PlayMode mode, std::vector<LevelData> board);
    // Opens the level `levelId` of the current board; false when the board has no such level.
    bool OpenLevelOfBoard(const std::string& levelId, bool withEffect = false);
    // The first level of the current board without a result (the board's first when all have one).
    const LevelData* FirstLevelToPlay() const;
    // The page id of the first board with a level without a result, else of the first board; -1
    // for a pack without boards.
    int FirstOpenBoard(const LevelInfoGroups& boards) const;
    // Moves `delta` levels through the pack, across boards (free play); false at either end or
    // without an open level.
    bool StepLevel(int delta);
    // Accepts the offer of the next board: it becomes the current board and its first level opens.
    bool AcceptNextBoard();

    // Loads the pack's levels (they may still be parsing) and then opens, in free play, board
    // `idPage` at its first level to play. `done` runs once the level is open (true) or refused.
    void OpenBoard(LevelDataObject& pack, int idPage, std::function<void(bool)> done = {});
    // Same for the level at `levelIndex` of the pack, with its board as the current board.
    void OpenLevelOfPack(LevelDataObject& pack, int levelIndex, std::function<void(bool)> done = {});

    void OpenLevel(const LevelData& levelData);
    void OpenLevelWithEffect(const LevelData& levelData);
    void CloseLevel();
    void ReloadLevel();
    void NextLevelByGameWin();
    // The board controller's answer: false when it refused the hint or there is no board.
    bool Hint();
    void Undo();
    void PauseTimerIfTimeModePlay();
    void CheckWinLevelDailyOrWeeklyPuzzle();

    // The next level of the current board after the open one, wrapping around; with
    // isGetLevelNotYetWin only a level without a result. False when there is none.
    bool findNextLevel(bool isGetLevelNotYetWin, LevelData& out) const;

    // "5x5 - 7x7" for a board of mixed widths, "6x6 - Medium" for a board of one width.
    std::string TitleGroupLevels(const std::vector<LevelData>& groupLevels) const;

    // The modes feature attaches its daily and weekly streaks while it exists and detaches them
    // (nullptr) when it goes; a win in a puzzle mode without its streak records nothing there.
    void AttachStreaks(IStreakLevelProcess* daily, IStreakLevelProcess* weekly) {
        dailyStreak_ = daily;
        weeklyStreak_ = weekly;
    }

  private:
    IStreakLevelProcess* dailyStreak_ = nullptr;   // optional: a run-time slot
    IStreakLevelProcess* weeklyStreak_ = nullptr;  // optional: a run-time slot
    bool HasResult(const std::string& levelId) const;

    BoardCellList listCellLevelGen_;
    Packs::PlayMode playMode_ = Packs::PlayMode::FreePlay;
    Boards boards_;
    std::vector<LevelData> currentBoard_;
    std::vector<LevelData> nextBoard_;
    const LevelDataObject* currentPack_ = nullptr;
    IGameView* instance_ = nullptr;
    IGameViewChangeEffect* changeEffect_ = nullptr;
    // Counts board requests, so that a pack that finishes loading late opens only the latest one.
    int openRequest_ = 0;
};

}  // namespace GameComponents
