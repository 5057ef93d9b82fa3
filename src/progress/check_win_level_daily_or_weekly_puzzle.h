#pragma once
// CheckWinLevelDailyOrWeeklyPuzzle: reports a won level to the daily streak in the daily mode and
// to the weekly streak in the weekly mode; other modes report nothing.

#include "core/play_mode.h"
#include "level_data/level_data.h"
#include "progress/i_streak_level_process.h"

namespace GameComponents {

class CheckWinLevelDailyOrWeeklyPuzzle {
  public:
    CheckWinLevelDailyOrWeeklyPuzzle(IStreakLevelProcess* dailyStreak, IStreakLevelProcess* weeklyStreak)
        : dailyStreak_(dailyStreak), weeklyStreak_(weeklyStreak) {}

    void Check(Packs::PlayMode mode, const LevelData* level) const {
        if (!level) return;
        if (mode == Packs::PlayMode::DailyPuzzle && dailyStreak_) dailyStreak_->TriggerWinLevel(*level);
        if (mode == Packs::PlayMode::WeeklyPuzzle && weeklyStreak_) weeklyStreak_->TriggerWinLevel(*level);
    }

  private:
    IStreakLevelProcess* dailyStreak_;
    IStreakLevelProcess* weeklyStreak_;
};

}  // namespace GameComponents
