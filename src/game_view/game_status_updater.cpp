/*
 * Keeps the level's status values in step with play and hands out rewards after a win.
 * TriggerSetup resets the values and follows the undo history of the new level. TriggerWin stores
 * the best move, then checks the pack and the win counts, both of which read results already saved
 * by the time the win event is raised.
 */
#include "game_view/game_status_updater.h"

#include <string>

#include "line_engine/best_move_store.h"
#include "line_engine/undo_helper.h"
#include "progress/level_score_store.h"

namespace GameComponents {

void GameStatusUpdater::TriggerSetup(const LevelData& levelData) {
    canUndo.SetValue(false);
    CurrentMoves.SetValue(0);
    const int best = bestMoveStore.GetBestMove(levelData.id);
    // No stored best, zero or less, shows as "--".
    bestMoveStr.SetValue(best <= 0 ? std::string("--") : std::to_string(best));
    undoSubscription_.Reset();
    UndoHelper* undoHelper =
        gameViewInstance.Instance() ? gameViewInstance.Instance()->CurrentUndoHelper() : nullptr;
    if (undoHelper) {
        // The callback keeps a raw pointer to this level's history, so each setup replaces the
        // subscription.
        undoSubscription_ = undoHelper->OnListSnapshotChanged.Scoped(
            [this, undoHelper]() { canUndo.SetValue(undoHelper->CanUndo()); });
    }
}

void GameStatusUpdater::TriggerWin() {
    const LevelData* current = gameViewInstance.CurrentLevel();
    if (!current) return;
    bestMoveStore.SetBestMove(current->id, CurrentMoves.Value());
    CheckPackComplete(*current);
    CheckWinCountAchievements();
}

void GameStatusUpdater::CheckPackComplete(const LevelData& current) {
    if (gameViewInstance.CurrentPlayMode() != Packs::PlayMode::FreePlay) return;
    if (levelScoreStore.isCompletedPack(current.packId)) return;
    // Without this check an empty board list would pass the loop below and complete the pack.
    if (gameViewInstance.DictBoardInGroupLevels().empty()) return;
    for (const auto& [page, levels] : gameViewInstance.DictBoardInGroupLevels()) {
        for (const LevelData& level : levels) {
            // One level without a result is enough to stop.
            if (levelScoreStore.GetLevelScore(level.id) == PassedEnum::None) return;
        }
    }
    levelScoreStore.SetIsCompletedPack(current.packId, true);
    sendNotiAchievementEvent.Raise(current.packId, txtCongratulation, txtGotNew1Achievement);
    countCompletePacks.SetValue(levelScoreStore.CountCompletedPack());
}

void GameStatusUpdater::CheckWinCountAchievements() {
    const int wins = winCount.Value();
    const int perfectWins = winCountPerfect.Value();
    for (const WinCountAchievement& entry : winCountAchievementStores) {
        const int have = entry.askWinCountPerfect ? perfectWins : wins;
        // An achievement already reached is skipped, so each id is granted once.
        if (have < entry.winCountAsk || levelScoreStore.IsReachAchievementPack(entry.id)) continue;
        levelScoreStore.SetIsReachAchievementPack(entry.id, true);
        if (!entry.askWinCountPerfect)
            sendNotiAchievementEvent.Raise(entry.id, txtCongratulation, entry.desc);
        countCompletePacks.SetValue(countCompletePacks.Value() + 1);
    }
}

}  // namespace GameComponents
