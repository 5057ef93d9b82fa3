#pragma once
// IStreakLevelProcess: a daily or weekly streak that wants to hear about a won level.

#include "level_data/level_data.h"

namespace GameComponents {

class IStreakLevelProcess {
  public:
    virtual ~IStreakLevelProcess() = default;
    virtual void TriggerWinLevel(const LevelData& levelData) = 0;
};

}  // namespace GameComponents
