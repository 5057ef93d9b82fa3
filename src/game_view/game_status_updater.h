#pragma once
// GameStatusUpdater: the per-level status beside the board controller. At a level start it resets
// the undo flag, the move counter and the best-move text; at a win it records the best move, marks
// the pack complete when every level of it has a result, and grants win-count achievements.

#include <string>
#include <vector>

#include "core/event.h"
#include "data_manager/saved_data_bool_object.h"
#include "data_manager/saved_data_int_object.h"
#include "data_manager/saved_data_string_object.h"
#include "game_view/game_view_instance.h"
#include "level_data/level_data.h"
#include "progress/win_count_achievement.h"

namespace GameComponents {

class BestMoveStore;
class LevelScoreStore;
class UndoHelper;

class GameStatusUpdater {
  public:
    struct Deps {
        GameViewInstance& gameViewInstance;
        Packs::SavedDataBoolObject& canUndo;
        Packs::SavedDataIntObject& CurrentMoves;
        BestMoveStore& bestMoveStore;
        Packs::SavedDataStringObject& bestMoveStr;
        Packs::SavedDataIntObject& countCompletePacks;
        LevelScoreStore& levelScoreStore;
        Packs::SavedDataIntObject& winCount;
        Packs::SavedDataIntObject& winCountPerfect;
    };
    explicit GameStatusUpdater(Deps deps)
        : gameViewInstance(deps.gameViewInstance),
          canUndo(deps.canUndo),
          CurrentMoves(deps.CurrentMoves),
          bestMoveStore(deps.bestMoveStore),
          bestMoveStr(deps.bestMoveStr),
          countCompletePacks(deps.countCompletePacks),
          levelScoreStore(deps.levelScoreStore),
          winCount(deps.winCount),
          winCountPerfect(deps.winCountPerfect) {}
    GameStatusUpdater(const GameStatusUpdater&) = delete;
    GameStatusUpdater& operator=(const GameStatusUpdater&) = delete;

    // Configured values.
    std::vector<WinCountAchievement> winCountAchievementStores;
    std::string txtCongratulation;
    std::string txtGotNew1Achievement;
    // Achievement notice: id, title, message.
    Packs::Event<int, const std::string&, const std::string&> sendNotiAchievementEvent;

    // Attach to the controller's level-generated event (raised once the fresh undo history exists).
    void TriggerSetup(const LevelData& levelData);
    // Attach to the controller's win event.
    void TriggerWin();

  private:
    GameViewInstance& gameViewInstance;
    Packs::SavedDataBoolObject& canUndo;
    Packs::SavedDataIntObject& CurrentMoves;
    BestMoveStore& bestMoveStore;
    Packs::SavedDataStringObject& bestMoveStr;
    Packs::SavedDataIntObject& countCompletePacks;
    LevelScoreStore& levelScoreStore;
    Packs::SavedDataIntObject& winCount;
    Packs::SavedDataIntObject& winCountPerfect;

    void CheckPackComplete(const LevelData& current);
    void CheckWinCountAchievements();
    Packs::Subscription undoSubscription_;
};

}  // namespace GameComponents
