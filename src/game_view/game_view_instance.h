#pragma once
// GameViewInstance: the shared session of the level being played. Screens set its fields (mode,
// board, pack) and call its operations; it forwards to the one live board controller, decides
// which level follows a win and titles boards. One instance lives for the whole run.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/color.h"
#include "core/event.h"
#include "game_view/i_game_view.h"
#include "game_view/i_game_view_change_effect.h"
#include "game_view/i_streak_level_process.h"
#include "game_view/play_mode.h"
#include "level_data/level_data.h"
#include "line_engine/board_cell_list.h"
#include "line_engine/i_line_session.h"

namespace GameComponents {

class LevelDataObject;
class LevelScoreStore;

class GameViewInstance : public ILineSession {
  public:
    // Colour of the pack group the player chose (selection screens write it, the bar reads it).
    Packs::Color packGroupColorSelect = Packs::Color::White();
    LevelScoreStore* levelScoreStore = nullptr;
    IStreakLevelProcess* dailyStreak = nullptr;
    IStreakLevelProcess* weeklyStreak = nullptr;
    // The difficulty word of a grid size (a column count); empty text when not configured.
    std::function<std::string(int gridSize)> difficultHelper;

    Packs::Event<const LevelData&> onTriggerOpenLevel;
    Packs::Event<> onTriggerPassedAllLevelInGroup;
    Packs::Event<> onTriggerAskPlayNextBoardInGroup;
    Packs::Event<> PauseTimerEvent;
    Packs::Event<> NextTimeTrialGameEvent;

    // The cells of the board on screen, in level cell order, without locked cells; the board view
    // fills it, the line engine and the controller's hit test read it.
    const BoardCellList& listCellLevelGen() const override { return listCellLevelGen_; }
    BoardCellList& listCellLevelGen() { return listCellLevelGen_; }
    // Every board of the current pack, by page id, in ascending order.
    std::map<int, std::vector<LevelData>> DictBoardInGroupLevels;

    PlayMode CurrentPlayMode = PlayMode::FreePlay;
    std::vector<LevelData> CurrentGroupLevel;
    std::vector<LevelData> NextGroupLevel;
    const LevelDataObject* CurrentPack = nullptr;

    // The live board controller and board transition; they register themselves when enabled.
    IGameView* Instance = nullptr;
    IGameViewChangeEffect* GameViewChangeEffectInstance = nullptr;

    const LevelData* CurrentLevel() const { return Instance ? Instance->CurrentLevelData() : nullptr; }
    int CurrentMoveDrawLine() const override { return Instance ? Instance->CurrentMoveDrawLine() : 0; }

    void SetFreePlayMode() { CurrentPlayMode = PlayMode::FreePlay; }
    void SetDailyPuzzleMode() { CurrentPlayMode = PlayMode::DailyPuzzle; }
    void SetWeeklyPuzzleMode() { CurrentPlayMode = PlayMode::WeeklyPuzzle; }
    void SetTimeTrialMode() { CurrentPlayMode = PlayMode::TimeTrial; }
    void SetNonePlayMode() { CurrentPlayMode = PlayMode::None; }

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

  private:
    BoardCellList listCellLevelGen_;
    bool HasResult(const LevelData& level) const;
};

}  // namespace GameComponents
