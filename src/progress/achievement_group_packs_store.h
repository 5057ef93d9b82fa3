#pragma once
// AchievementGroupPacksStore: every category of achievements, and all their achievements in order.
// The win-count goals among them are what the session checks after each win.

#include <vector>

#include "progress/achievement_category_store.h"
#include "progress/win_count_achievement.h"

namespace GameComponents {

class AchievementGroupPacksStore {
  public:
    std::vector<AchievementCategoryStore> achievementCategory;

    // All achievements of all categories, in order; built on first use (change the categories
    // before the first read).
    const std::vector<const AchievementPackStore*>& AchievementPacks();
    // The win-count goals, as the session's status updater takes them.
    std::vector<WinCountAchievement> WinCountAchievements();

  private:
    std::vector<const AchievementPackStore*> achievementPacks_;
    bool built_ = false;
};

}  // namespace GameComponents
