/*
 * Drives two independent chains of pack loading, where the callback of one pack starts the next.
 * Start collects the unfinished free packs and launches both chains; LoadFree walks that list, and
 * LoadModes walks the three mode lists in turn. The public cursors show how far each list has
 * come, and a done flag is set when a chain runs past its end.
 */
#include "progress/preload_level_helper.h"

#include "core/log.h"
#include "progress/level_score_store.h"

namespace GameComponents {

// A missing score store is only logged: Start then leaves the free list empty, while the mode
// chain still runs.
PreloadLevelHelper::PreloadLevelHelper(Deps deps) : deps_(std::move(deps)) {
    if (!deps_.levelScoreStore) Packs::Log::Error("Preload Level Helper Is Missing: {0}", "_levelScoreStore");
}

void PreloadLevelHelper::Start() {
    freePackNotComplete_.clear();
    if (deps_.freePacks && deps_.levelScoreStore) {
        for (const auto& group : deps_.freePacks->GetPackGroups())
            for (LevelDataObject* pack : group.packs)
                if (pack && !deps_.levelScoreStore->isCompletedPack(pack->IdPack()))
                    freePackNotComplete_.push_back(pack);
    }
    // Reset before the chains start, since a chain with nothing to load sets its flag within the
    // call below.
    freeDone_ = modesDone_ = false;
    LoadFree(0);
    LoadModes(0, 0);
}

void PreloadLevelHelper::LoadFree(int index) {
    indexFreePackLoad = index;
    if (index < 0 || index >= static_cast<int>(freePackNotComplete_.size())) {
        freeDone_ = true;
        return;
    }
    // The callback may arrive after this helper is destroyed. The weak pointer expires together
    // with alive_, so the check comes before any use of the object.
    std::weak_ptr<int> alive = alive_;
    freePackNotComplete_[static_cast<std::size_t>(index)]->WaitGetLevelsCompleted([this, alive, index] {
        if (!alive.expired()) LoadFree(index + 1);
    });
}

int& PreloadLevelHelper::CursorOf(int stage) {
    switch (stage) {
        case 0:
            return IndexPackDailyPuzzleLoad;
        case 1:
            return IndexPackWeeklyPuzzleLoad;
        default:
            return IndexTimeTrialPuzzleLoad;
    }
}

const std::vector<LevelDataObject*>& PreloadLevelHelper::StageList(int stage) const {
    switch (stage) {
        case 0:
            return deps_.dailyPacks;
        case 1:
            return deps_.weeklyPacks;
        default:
            return deps_.timePacks;
    }
}

void PreloadLevelHelper::LoadModes(int stage, int index) {
    // Daily, weekly, time trial; a stage past its last pack hands over to the next one.
    while (stage < 3) {
        CursorOf(stage) = index;
        const auto& list = StageList(stage);
        // Leaves the loop with stage and index naming a pack that exists. With two daily packs of
        // which the second is null, index 1 is skipped, index 2 is past the end, and the search
        // goes on at weekly index 0.
        if (index >= 0 && index < static_cast<int>(list.size()) && list[static_cast<std::size_t>(index)])
            break;
        if (index >= 0 && index < static_cast<int>(list.size())) {
            ++index;  // a missing pack is passed over
            continue;
        }
        ++stage;
        index = 0;
    }
    if (stage >= 3) {
        modesDone_ = true;
        return;
    }
    std::weak_ptr<int> alive = alive_;
    StageList(stage)[static_cast<std::size_t>(index)]->WaitGetLevelsCompleted([this, alive, stage, index] {
        if (!alive.expired()) LoadModes(stage, index + 1);
    });
}

}  // namespace GameComponents
