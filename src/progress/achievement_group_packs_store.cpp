/*
 * Flattens the categories into one list, built once and kept, and filters the win-count goals from
 * it afresh on each call.
 */
#include "progress/achievement_group_packs_store.h"

namespace GameComponents {

const std::vector<const AchievementPackStore*>& AchievementGroupPacksStore::AchievementPacks() {
    if (!built_) {
        for (const auto& category : achievementCategory)
            for (const auto& pack : category.achievementPacks) achievementPacks_.push_back(&pack);
        built_ = true;
    }
    return achievementPacks_;
}

std::vector<WinCountAchievement> AchievementGroupPacksStore::WinCountAchievements() {
    std::vector<WinCountAchievement> out;
    for (const AchievementPackStore* entry : AchievementPacks()) {
        if (entry->achievementType != AchievementType::WinCount) continue;
        out.push_back({entry->id, entry->winCountAsk, entry->askWinCountPerfect, entry->desc});
    }
    return out;
}

}  // namespace GameComponents
