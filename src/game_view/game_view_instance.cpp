/*
 * Keeps what is being played (mode, pack boards, current board, offered board) and turns it into
 * levels opened on the registered controller. A pack opening runs from the load callback through
 * ChooseBoard and OpenLevelOfBoard to OpenLevel, which hands the level over and then raises the
 * open event. After a win NextLevelByGameWin opens another level, or fills nextBoard_ and raises
 * an offer that AcceptNextBoard can take up. These choices read levelScoreStore, so a win must be
 * recorded there before the next level is asked for.
 */
#include "game_view/game_view_instance.h"

#include <cstddef>

#include "core/log.h"
#include "level_data/level_data_object.h"
#include "progress/level_score_store.h"

namespace GameComponents {

void GameViewInstance::OpenLevel(const LevelData& levelData) {
    if (!instance_) return;
    // The controller keeps its own copy; raise with that copy, since the argument may be the level
    // the controller is replacing.
    instance_->OpenLevel(levelData);
    // Nothing is raised when the controller holds no level after the call.
    if (const LevelData* opened = instance_->CurrentLevelData()) onTriggerOpenLevel.Raise(*opened);
}

void GameViewInstance::OpenLevelWithEffect(const LevelData& levelData) {
    if (!instance_) return;
    if (!changeEffect_) {
        OpenLevel(levelData);
        return;
    }
    // The transition runs the action later, while the board is hidden: it needs its own copy.
    changeEffect_->StartEffect2([this, level = levelData]() { OpenLevel(level); });
}

void GameViewInstance::CloseLevel() {
    if (instance_) instance_->CloseLevel();
}

void GameViewInstance::ReloadLevel() {
    if (!instance_) return;
    const LevelData* current = instance_->CurrentLevelData();
    if (!current || instance_->IsWinningCurrentLevel()) return;
    // The pointer leads to the controller's own level, which the reopening replaces, so the value
    // is taken first.
    LevelData copy = *current;
    OpenLevelWithEffect(copy);
}

bool GameViewInstance::Hint() {
    return instance_ && instance_->Hint();
}

void GameViewInstance::Undo() {
    if (instance_) instance_->Undo();
}

void GameViewInstance::PauseTimerIfTimeModePlay() {
    if (playMode_ == Packs::PlayMode::TimeTrial) PauseTimerEvent.Raise();
}

void GameViewInstance::CheckWinLevelDailyOrWeeklyPuzzle() {
    const LevelData* current = CurrentLevel();
    if (!current) return;
    if (playMode_ == Packs::PlayMode::DailyPuzzle && dailyStreak_) dailyStreak_->TriggerWinLevel(*current);
    if (playMode_ == Packs::PlayMode::WeeklyPuzzle && weeklyStreak_) weeklyStreak_->TriggerWinLevel(*current);
}

bool GameViewInstance::HasResult(const std::string& levelId) const {
    // Without a store no level has a result, so every level counts as still to play.
    return levelScoreStore && levelScoreStore->GetLevelScore(levelId) != PassedEnum::None;
}

int GameViewInstance::CurrentBoardPage() const {
    return currentBoard_.empty() ? -1 : currentBoard_.front().idPage;
}

bool GameViewInstance::ChooseBoard(const LevelDataObject* pack, Boards boards, int idPage) {
    // A page with an empty board is refused like a missing one, so after a success currentBoard_
    // holds at least one level.
    auto it = boards.find(idPage);
    if (it == boards.end() || it->second.empty()) {
        Packs::Log::Warning("Cannot Open Board Without Levels: {0}", idPage);
        return false;
    }
    playMode_ = Packs::PlayMode::FreePlay;
    currentPack_ = pack;
    currentBoard_ = it->second;
    boards_ = std::move(boards);
    // An offer left from the earlier board could otherwise still be taken by AcceptNextBoard.
    nextBoard_.clear();
    return true;
}

void GameViewInstance::ChooseModeBoard(Packs::PlayMode mode, std::vector<LevelData> board) {
    playMode_ = mode;
    // Without pack boards StepLevel refuses to move. currentPack_ keeps its earlier value here.
    boards_.clear();
    nextBoard_.clear();
    currentBoard_ = std::move(board);
}

bool GameViewInstance::OpenLevelOfBoard(const std::string& levelId, bool withEffect) {
    for (const LevelData& level : currentBoard_) {
        if (level.id != levelId) continue;
        // The board may be replaced while the level opens: open a copy.
        const LevelData copy = level;
        if (withEffect) {
            OpenLevelWithEffect(copy);
        } else {
            OpenLevel(copy);
        }
        // True means the board has the level; with a transition the opening itself may still be to
        // come.
        return true;
    }
    Packs::Log::Warning("Cannot Find Level In Board: {0}", levelId);
    return false;
}

// The returned pointer leads into currentBoard_ and is good only until that board is replaced.
const LevelData* GameViewInstance::FirstLevelToPlay() const {
    for (const LevelData& level : currentBoard_) {
        if (!HasResult(level.id)) return &level;
    }
    return currentBoard_.empty() ? nullptr : &currentBoard_.front();
}

int GameViewInstance::FirstOpenBoard(const LevelInfoGroups& boards) const {
    for (const LevelInfoGroup& group : boards) {
        for (const LevelDataInfo& info : group.infos) {
            if (!HasResult(info.id)) return group.idPage;
        }
    }
    return boards.empty() ? -1 : boards.front().idPage;
}

bool GameViewInstance::StepLevel(int delta) {
    const LevelData* current = CurrentLevel();
    if (!current || boards_.empty()) return false;
    // Lines up the levels of all boards in page order. With page 1 holding a, b and page 2 holding
    // c, a step of 1 from b (index 1) reaches c at index 2 and makes page 2 the current board; one
    // more step gives 3, which is past the end and refused.
    std::vector<std::pair<int, const LevelData*>> order;
    for (const auto& [page, levels] : boards_) {
        for (const LevelData& level : levels) order.emplace_back(page, &level);
    }
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (order[i].second->id != current->id) continue;
        // The sum is signed, so a step back from index 0 gives -1 and is caught below instead of
        // wrapping to a huge index.
        const long target = static_cast<long>(i) + delta;
        if (target < 0 || target >= static_cast<long>(order.size())) return false;
        const auto& [page, level] = order[static_cast<std::size_t>(target)];
        const LevelData next = *level;
        currentBoard_ = boards_[page];
        nextBoard_.clear();
        OpenLevelWithEffect(next);
        return true;
    }
    return false;
}

bool GameViewInstance::AcceptNextBoard() {
    if (nextBoard_.empty()) return false;
    currentBoard_ = nextBoard_;
    // Emptying the offer makes a second accept return false until another win fills it again.
    nextBoard_.clear();
    const LevelData first = currentBoard_.front();
    OpenLevel(first);
    return true;
}

namespace {

GameViewInstance::Boards BoardsOf(const LevelGroups& groups) {
    GameViewInstance::Boards boards;
    for (const LevelGroup& group : groups) {
        // The entry is made even for a group without levels, and ChooseBoard then refuses that
        // page. Groups sharing an idPage are joined into one board.
        std::vector<LevelData>& board = boards[group.idPage];
        // Levels are copied, so the session's boards do not depend on the pack's storage.
        for (const LevelData* level : group.levels) board.push_back(*level);
    }
    return boards;
}

}  // namespace

void GameViewInstance::OpenBoard(LevelDataObject& pack, int idPage, std::function<void(bool)> done) {
    // Each request takes a new number before loading starts. If another one begins meanwhile, the
    // numbers differ in the callback and this request ends with done(false). The session and the
    // pack must both outlive the load.
    const int request = ++openRequest_;
    LevelDataObject* packPtr = &pack;
    pack.GetGroupLevelData(
        [this, packPtr, idPage, request, done = std::move(done)](const LevelGroups& groups) {
            // A later request replaces one whose pack was still loading.
            bool opened = false;
            if (request == openRequest_ && ChooseBoard(packPtr, BoardsOf(groups), idPage)) {
                if (const LevelData* level = FirstLevelToPlay()) opened = OpenLevelOfBoard(level->id);
            }
            if (done) done(opened);
        });
}

// Shares the request counter with OpenBoard, so the newest call of either kind wins. levelIndex
// counts from 0 through the pack's whole level list, and the level's own idPage selects the board.
void GameViewInstance::OpenLevelOfPack(LevelDataObject& pack, int levelIndex,
                                       std::function<void(bool)> done) {
    const int request = ++openRequest_;
    LevelDataObject* packPtr = &pack;
    pack.GetGroupLevelData(
        [this, packPtr, levelIndex, request, done = std::move(done)](const LevelGroups& groups) {
            bool opened = false;
            const std::vector<LevelData>& all = packPtr->cachedAllLevelData();
            if (request != openRequest_) {
                // replaced by a later request
            } else if (levelIndex < 0 || static_cast<std::size_t>(levelIndex) >= all.size()) {
                Packs::Log::Warning("Pack {0} Has No Level {1} (It Has {2})", packPtr->IdPackString(),
                                    levelIndex, all.size());
            } else {
                const LevelData& level = all[static_cast<std::size_t>(levelIndex)];
                const std::string id = level.id;
                if (ChooseBoard(packPtr, BoardsOf(groups), level.idPage)) opened = OpenLevelOfBoard(id);
            }
            if (done) done(opened);
        });
}

bool GameViewInstance::findNextLevel(bool isGetLevelNotYetWin, LevelData& out) const {
    const std::vector<LevelData>& list = currentBoard_;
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
    // Starts just after the open level and tries each level once, the open one last: with n = 3
    // and index 2 the order is 0, 1, 2. With index -1 (no open level, or one from another board)
    // it starts at 0. On a board of one level the result can be the open level itself.
    for (int i = 1; i <= n; ++i) {
        // index is at least -1, so index + i is never negative.
        const LevelData& candidate = list[static_cast<std::size_t>((index + i) % n)];
        if (!isGetLevelNotYetWin || !HasResult(candidate.id)) {
            out = candidate;
            return true;
        }
    }
    return false;
}

void GameViewInstance::NextLevelByGameWin() {
    if (playMode_ == Packs::PlayMode::TimeTrial) {
        NextTimeTrialGameEvent.Raise();
        return;
    }
    if (playMode_ == Packs::PlayMode::Endless) {
        NextEndlessLevelEvent.Raise();
        return;
    }
    const LevelData* currentPtr = CurrentLevel();
    if (!currentPtr) return;
    // A copy, because a handler of the offer below may open another level before packId and idPage
    // are read for the store.
    const LevelData current = *currentPtr;

    // While any level of the board lacks a result, play stays on this board and no next board is
    // offered.
    for (const LevelData& level : currentBoard_) {
        if (!HasResult(level.id)) {
            LevelData next;
            if (findNextLevel(true, next)) OpenLevelWithEffect(next);
            return;
        }
    }

    // The offer is worked out afresh after each win on a finished board. Outside free play it
    // stays empty, which leads to the passed-all event below.
    nextBoard_ = {};
    if (playMode_ == Packs::PlayMode::FreePlay) {
        std::size_t i = 0;
        const std::size_t last = boards_.empty() ? 0 : boards_.size() - 1;
        for (auto it = boards_.begin(); it != boards_.end(); ++it, ++i) {
            bool matches = false;
            for (const LevelData& level : it->second) {
                if (level.idPage == current.idPage) {
                    matches = true;
                    break;
                }
            }
            if (!matches) continue;
            // Boards are walked in ascending page order, and the last one has no follower, so
            // nextBoard_ stays empty there.
            if (i != last) nextBoard_ = std::next(it)->second;
            break;
        }
    }

    if (nextBoard_.empty()) {
        onTriggerPassedAllLevelInGroup.Raise();
        return;
    }

    // The first time a board is found finished the offer comes at once, whichever level was won
    // last. nextBoard_ is already filled, so a handler may accept right away. The stored mark
    // sends later wins on this board to the rule below.
    if (levelScoreStore && !levelScoreStore->isBoardLevelComplete(current.packId, current.idPage)) {
        onTriggerAskPlayNextBoardInGroup.Raise();
        levelScoreStore->setBoardLevelComplete(current.packId, current.idPage, true);
        return;
    }

    // On a board finished earlier, replaying goes through the levels in order, and the offer
    // returns only after the last one.
    const bool isLast = !currentBoard_.empty() && currentBoard_.back().id == current.id;
    if (!isLast) {
        LevelData next;
        if (findNextLevel(false, next)) {
            OpenLevelWithEffect(next);
            return;
        }
    }
    onTriggerAskPlayNextBoardInGroup.Raise();
}

// Only widths are compared. Levels of 5x5, 7x7 and 6x6 give "5x5 - 7x7"; with equal widths the
// rows are taken from the first level, even if others differ.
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
