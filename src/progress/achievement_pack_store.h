#pragma once
// AchievementPackStore: one achievement: a group of packs whose levels are to be won (free-play, daily
// and weekly, time-trial packs), or a win-count goal (winCountAsk wins, or perfect wins). Its id is
// its key among the reached achievements. Title and description are the texts already localised.

#include <string>
#include <vector>

#include "level_data/level_data_object.h"
#include "progress/achievement_type.h"

namespace GameComponents {

struct AchievementPackStore {
    std::vector<LevelDataObject*> packs;
    std::string title;
    std::string desc;
    AchievementType achievementType = AchievementType::FreePack;
    int id = 0;
    int winCountAsk = 0;
    bool askWinCountPerfect = false;

    const std::vector<LevelDataObject*>& Packs() const { return packs; }
    const std::string& Title() const { return title; }
};

}  // namespace GameComponents
