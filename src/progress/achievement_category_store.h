#pragma once
// AchievementCategoryStore: a category of the achievements screen: its colour, title and achievements.

#include <string>
#include <vector>

#include "core/color.h"
#include "progress/achievement_pack_store.h"

namespace GameComponents {

struct AchievementCategoryStore {
    Packs::Color color;
    std::string title;
    std::vector<AchievementPackStore> achievementPacks;
};

}  // namespace GameComponents
