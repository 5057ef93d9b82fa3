#include "features/modes/count_complete_packs.h"

#include <memory>
#include <string>

#include "progress/level_score_store.h"

namespace GameComponents {

void CountCompletePacks::Start() {
    Recount();
    if (dailyPuzzle_) dailyPuzzle_->CalPackLevelsInfoDict();
    if (weeklyPuzzle_) weeklyPuzzle_->CalPackLevelsInfoDict();
    for (ILevelDataObject* pack : timeTrialPuzzle_) {
        if (pack) pack->GetAllLevelData([](const std::vector<LevelData>&) {});
    }
}

void CountCompletePacks::OnEnable() {
    winCountSubscription_ = winCount.OnDataChanged.Scoped([this](int) { Recount(); });
}

void CountCompletePacks::OnDisable() {
    winCountSubscription_.Reset();
}

void CountCompletePacks::Recount() {
    // Levels already parsed answer at once and are counted in this walk; the others answer later
    // into a counter that has been written already, and count at the next recount.
    auto counter = std::make_shared<int>(0);
    LevelScoreStore* scores = &levelScoreStore;
    for (PackGroup& group : packDataObject_.GetPackGroups()) {
        for (LevelDataObject* pack : group.packs) {
            if (!pack) continue;
            pack->GetAllLevelData([counter, scores](const std::vector<LevelData>& levels) {
                // A pack without levels (its text failed to load) is not complete.
                if (levels.empty()) return;
                std::vector<std::string> ids;
                ids.reserve(levels.size());
                for (const auto& level : levels) ids.push_back(level.id);
                if (scores->PassedStatusOfListLevelIds(ids) != PassedEnum::None) ++*counter;
            });
        }
    }
    countCompletePacks.SetValue(*counter);
}

}  // namespace GameComponents
