#include "game_view/game_view_instance.h"

#include <cstddef>

#include "core/log.h"
#include "progress/level_score_store.h"

namespace GameComponents {

void GameViewInstance::OpenLevel(const LevelData& levelData) {
    if (!Instance) return;
    // The controller keeps its own copy; raise with that copy, since the argument may be the level
    // the controller is replacing.
    Instance->OpenLevel(levelData);
    if (const LevelData* opened = Instance->CurrentLevelData()) onTriggerOpenLevel.Raise(*opened);
}

void GameViewInstance::OpenLevelWithEffect(const LevelData& levelData) {
    if (!Instance) return;
    if (!GameViewChangeEffectInstance) {
        OpenLevel(levelData);
        return;
    }
    // The transition runs the action later, while the board is hidden: it needs its own copy.
    GameViewChangeEffectInstance->StartEffect2([this, level = levelData]() { OpenLevel(level); });
}

void GameViewInstance::CloseLevel() {
    if (Instance) Instance->CloseLevel();
}

void GameViewInstance::ReloadLevel() {
    if (!Instance) return;
    const LevelData* current = Instance->CurrentLevelData();
    if (!current || Instance->IsWinningCurrentLevel()) return;
    LevelData copy = *current;
    OpenLevelWithEffect(copy);
}

bool GameViewInstance::Hint() {
    return Instance && Instance->Hint();
}

void GameViewInstance::Undo() {
    if (Instance) Instance->Undo();
}

void GameViewInstance::PauseTimerIfTimeModePlay() {
    if (CurrentPlayMode == PlayMode::TimeTrial) PauseTimerEvent.Raise();
}

void GameViewInstance::CheckWinLevelDailyOrWeeklyPuzzle() {
    const LevelData* current = CurrentLevel();
    if (!current) return;
    if (CurrentPlayMode == PlayMode::DailyPuzzle && dailyStreak) dailyStreak->TriggerWinLevel(*current);
    if (CurrentPlayMode == PlayMode::WeeklyPuzzle && weeklyStreak) weeklyStreak->TriggerWinLevel(*current);
}

bool GameViewInstance::HasResult(const LevelData& level) const {
    return levelScoreStore && levelScoreStore->GetLevelScore(level.id) != PassedEnum::None;
}

bool GameViewInstance::findNextLevel(bool isGetLevelNotYetWin, LevelData& out) const {
    const std::vector<LevelData>& list = CurrentGroupLevel;
    const int n = static_cast<int>(list.size());
    if (n == 0) return false;
    const LevelData* current = CurrentLevel();
    int index = -1;
    if (current) {
        for (int i = 0; i < n; ++i) {
            if (list[static_cast<std::size_t>(i)].id == current->id) {
                index = i;
                break;
            }
        }
    }
    for (int i = 1; i <= n; ++i) {
        // index is at least -1, so index + i is never negative.
        const LevelData& candidate = list[static_cast<std::size_t>((index + i) % n)];
        if (!isGetLevelNotYetWin || !HasResult(candidate)) {
            out = candidate;
            return true;
        }
    }
    return false;
}

void GameViewInstance::NextLevelByGameWin() {
    if (CurrentPlayMode == PlayMode::TimeTrial) {
        NextTimeTrialGameEvent.Raise();
        return;
    }
    const LevelData* currentPtr = CurrentLevel();
    if (!currentPtr) return;
    const LevelData current = *currentPtr;

    for (const LevelData& level : CurrentGroupLevel) {
        if (!HasResult(level)) {
            LevelData next;
            if (findNextLevel(true, next)) OpenLevelWithEffect(next);
            return;
        }
    }

    NextGroupLevel = {};
    if (CurrentPlayMode == PlayMode::FreePlay) {
        std::size_t i = 0;
        const std::size_t last = DictBoardInGroupLevels.empty() ? 0 : DictBoardInGroupLevels.size() - 1;
        for (auto it = DictBoardInGroupLevels.begin(); it != DictBoardInGroupLevels.end(); ++it, ++i) {
            bool matches = false;
            for (const LevelData& level : it->second) {
                if (level.idPage == current.idPage) {
                    matches = true;
                    break;
                }
            }
            if (!matches) continue;
            if (i != last) NextGroupLevel = std::next(it)->second;
            break;
        }
    }

    if (NextGroupLevel.empty()) {
        onTriggerPassedAllLevelInGroup.Raise();
        return;
    }

    if (levelScoreStore && !levelScoreStore->isBoardLevelComplete(current.packId, current.idPage)) {
        onTriggerAskPlayNextBoardInGroup.Raise();
        levelScoreStore->setBoardLevelComplete(current.packId, current.idPage, true);
        return;
    }

    const bool isLast = !CurrentGroupLevel.empty() && CurrentGroupLevel.back().id == current.id;
    if (!isLast) {
        LevelData next;
        if (findNextLevel(false, next)) {
            OpenLevelWithEffect(next);
            return;
        }
    }
    onTriggerAskPlayNextBoardInGroup.Raise();
}

std::string GameViewInstance::TitleGroupLevels(const std::vector<LevelData>& groupLevels) const {
    if (groupLevels.empty()) return "";
    const LevelData* smallest = &groupLevels.front();
    const LevelData* largest = &groupLevels.front();
    for (const LevelData& level : groupLevels) {
        if (level.col < smallest->col) smallest = &level;
        if (level.col > largest->col) largest = &level;
    }
    if (smallest->col != largest->col) {
        return Packs::Format("{0}x{1}", smallest->col, smallest->row) + " - " +
               Packs::Format("{0}x{1}", largest->col, largest->row);
    }
    const int columns = smallest->col;
    const std::string difficulty = difficultHelper ? difficultHelper(columns) : std::string();
    return Packs::Format("{0}x{1} - {2}", columns, groupLevels.front().row, difficulty);
}

}  // namespace GameComponents
