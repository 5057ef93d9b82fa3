#pragma once
// WinCountAchievement: one win-count goal of the achievement list (reach N wins, or N perfect wins).

#include <string>

namespace GameComponents {

struct WinCountAchievement {
    int id = 0;
    int winCountAsk = 0;
    bool askWinCountPerfect = false;
    std::string desc;
};

}  // namespace GameComponents
