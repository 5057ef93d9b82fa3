#pragma once
// AchievementType: the kind of an achievement.

namespace GameComponents {

enum class AchievementType { FreePack = 0, DailyPuzzle = 1, WeeklyPuzzle = 2, TimeTrial = 3, WinCount = 4 };

}  // namespace GameComponents
