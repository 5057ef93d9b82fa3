#pragma once
// AchievementCatalog: the categories of the achievements screen, in order: free play (one item per
// pack group, ids from 1), the daily and weekly packs (101, 102), the time trial's packs (short,
// medium, long: 201 to 203) and the win-count goals of the scene data (their own ids, titled by
// their count). Built once per run from the packs, the texts and the scene data.

#include <vector>

#include "config/scene_data.h"
#include "core/i_text_source.h"
#include "level_data/pack_group.h"
#include "progress/achievement_category_store.h"
#include "progress/win_count_achievement.h"

namespace GameComponents {

class AchievementCatalog {
  public:
    struct Deps {
        const Packs::ITextSource& texts;
        const std::vector<PackGroup>& freePlayGroups;
        std::vector<LevelDataObject*> dailyPacks;
        std::vector<LevelDataObject*> weeklyPacks;
        std::vector<LevelDataObject*> timeTrialPacks;  // short, medium, long; more are not shown
        const std::vector<WinCountAchievement>& winGoals;
    };

    // The category whose screen shows the daily streak's counters.
    static constexpr int kStreakCategory = 1;

    static std::vector<AchievementCategoryStore> Build(const Deps& deps);
    // The win-count goals of the scene data ("winCountArchives": id, winCountAsk, askWinCountPerfect,
    // desc), in order; entries that are not objects are skipped.
    static std::vector<WinCountAchievement> WinGoals(const SceneData& game);
};

}  // namespace GameComponents
