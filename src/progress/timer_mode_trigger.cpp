/*
 * Runs the board sequence of a time trial: it starts the countdown, asks the pack for its levels,
 * keeps those of the chosen size and has the session open one. StartGame and NextGame share this
 * path and differ in what happens when all boards are won. The pack, size and seconds must be set
 * before StartGame, and NextGame reuses them.
 */
#include "progress/timer_mode_trigger.h"

#include "core/log.h"
#include "progress/level_score_store.h"

namespace GameComponents {

TimerModeTrigger::TimerModeTrigger(Deps deps) : deps_(std::move(deps)) {
    // Gathers the names of all absent dependencies, so that one log line reports them together, as
    // in "timerObject, levelScoreStore".
    std::string missing;
    auto need = [&](bool ok, const char* name) {
        if (ok) return;
        if (!missing.empty()) missing += ", ";
        missing += name;
    };
    need(deps_.timerObject != nullptr, "timerObject");
    need(deps_.gridSizeTimerMode != nullptr, "gridSizeTimerMode");
    need(deps_.levelScoreStore != nullptr, "levelScoreStore");
    need(deps_.gameViewInstance != nullptr, "gameViewInstance");
    wired_ = missing.empty();
    if (!wired_) Packs::Log::Error("Timer Mode Trigger Is Missing: {0}", missing);
}

void TimerModeTrigger::SetBoardSize(int gridSize) {
    if (wired_) deps_.gridSizeTimerMode->SetValue(gridSize);
}

void TimerModeTrigger::SetMaxTime(int maxTime) {
    // Kept here too, because NextGame sets the countdown to the same maximum for each later board.
    currMaxTime = maxTime;
    if (wired_) deps_.timerObject->SetMaxTime(maxTime);
}

std::vector<LevelData> TimerModeTrigger::GroupOfSize(const std::vector<LevelData>& levels, int gridSize) {
    std::vector<LevelData> group;
    for (const auto& level : levels)
        if (level.row == gridSize && level.col == gridSize) group.push_back(level);
    return group;
}

// The result points into the caller's vector and is valid only while that vector is left
// unchanged.
const LevelData* TimerModeTrigger::FirstUnwon(const std::vector<LevelData>& group) const {
    for (const auto& level : group)
        if (deps_.levelScoreStore->GetLevelScore(level.id) == PassedEnum::None) return &level;
    return nullptr;
}

void TimerModeTrigger::StartGame() {
    if (!wired_) return;
    if (!timerPack) {
        Packs::Log::Warning("Cannot Start Time Trial Without A Pack");
        return;
    }
    deps_.gameViewInstance->SetTimeTrialMode();
    OnGameStarted.Raise(currMaxTime);
    // Resume is needed as well as StartUpdate, which refills the countdown but does not lift a
    // pause.
    deps_.timerObject->Resume();
    deps_.timerObject->StartUpdate();
    RequestBoard(true);
}

void TimerModeTrigger::NextGame() {
    if (!wired_ || !timerPack) return;
    deps_.timerObject->SetMaxTime(currMaxTime);
    deps_.timerObject->Resume();
    deps_.timerObject->StartUpdate();
    RequestBoard(false);
}

void TimerModeTrigger::RequestBoard(bool firstOfRun) {
    std::weak_ptr<int> alive = alive_;
    // Read now rather than in the callback, so a size changed during loading does not affect this
    // request.
    const int gridSize = deps_.gridSizeTimerMode->Value();
    timerPack->GetAllLevelData([this, alive, gridSize, firstOfRun](const std::vector<LevelData>& levels) {
        if (alive.expired()) return;
        std::vector<LevelData> group = GroupOfSize(levels, gridSize);
        const LevelData* found = FirstUnwon(group);
        // A run may open on a board already won if the whole group is won; a later request finds
        // nothing instead and ends in completeCurrentBoardEvent.
        if (!found && firstOfRun && !group.empty()) found = &group.front();
        const bool open = found != nullptr;
        // Copied because `found` points into `group`, which is moved away before the level is
        // opened.
        const LevelData level = open ? *found : LevelData();
        const bool empty = group.empty();
        deps_.gameViewInstance->SetGroupLevels(std::move(group));
        if (open) {
            deps_.gameViewInstance->OpenLevel(level);
            return;
        }
        if (empty) Packs::Log::Warning("Time Trial Pack Has No Board Of Size: {0}", gridSize);
        if (!firstOfRun) completeCurrentBoardEvent.Raise();
    });
}

}  // namespace GameComponents
