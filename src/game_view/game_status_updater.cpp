#include "game_view/game_status_updater.h"

#include <string>

#include "line_engine/best_move_store.h"
#include "line_engine/undo_helper.h"
#include "progress/level_score_store.h"

namespace GameComponents {

void GameStatusUpdater::TriggerSetup(const LevelData& levelData) {
    if (canUndo) canUndo->SetValue(false);
    if (CurrentMoves) CurrentMoves->SetValue(0);
    const int best = bestMoveStore ? bestMoveStore->GetBestMove(levelData.id) : -1;
    if (bestMoveStr) bestMoveStr->SetValue(best <= 0 ? std::string("--") : std::to_string(best));
    undoSubscription_.Reset();
    UndoHelper* undoHelper = gameViewInstance && gameViewInstance->Instance()
                                 ? gameViewInstance->Instance()->CurrentUndoHelper()
                                 : nullptr;
    if (undoHelper) {
        undoSubscription_ = undoHelper->OnListSnapshotChanged.Scoped([this, undoHelper]() {
            if (canUndo) canUndo->SetValue(undoHelper->CanUndo());
        });
    }
}

void GameStatusUpdater::TriggerWin() {
    const LevelData* current = gameViewInstance ? gameViewInstance->CurrentLevel() : nullptr;
    if (!current) return;
    if (bestMoveStore && CurrentMoves) bestMoveStore->SetBestMove(current->id, CurrentMoves->Value());
    CheckPackComplete(*current);
    CheckWinCountArchives();
}

void GameStatusUpdater::CheckPackComplete(const LevelData& current) {
    if (!levelScoreStore || gameViewInstance->CurrentPlayMode() != PlayMode::FreePlay) return;
    if (levelScoreStore->isCompletedPack(current.packId)) return;
    if (gameViewInstance->DictBoardInGroupLevels().empty()) return;
    for (const auto& [page, levels] : gameViewInstance->DictBoardInGroupLevels()) {
        for (const LevelData& level : levels) {
            if (levelScoreStore->GetLevelScore(level.id) == PassedEnum::None) return;
        }
    }
    levelScoreStore->SetIsCompletedPack(current.packId, true);
    sendNotiAchievementEvent.Raise(current.packId, txtCongratulation, txtGotNew1Achievement);
    if (countCompletePacks) countCompletePacks->SetValue(levelScoreStore->CountCompletedPack());
}

void GameStatusUpdater::CheckWinCountArchives() {
    if (!levelScoreStore) return;
    const int wins = winCount ? winCount->Value() : 0;
    const int perfectWins = winCountPerfect ? winCountPerfect->Value() : 0;
    for (const WinCountArchive& entry : winCountArchiveStores) {
        const int have = entry.askWinCountPerfect ? perfectWins : wins;
        if (have < entry.winCountAsk || levelScoreStore->IsReachArchivePack(entry.id)) continue;
        levelScoreStore->SetIsReachArchivePack(entry.id, true);
        if (!entry.askWinCountPerfect)
            sendNotiAchievementEvent.Raise(entry.id, txtCongratulation, entry.desc);
        if (countCompletePacks) countCompletePacks->SetValue(countCompletePacks->Value() + 1);
    }
}

}  // namespace GameComponents
