#pragma once
// LoadLevelsPacksTask: on a scene event, starts loading every pack of the daily or of the weekly
// puzzle at once, without waiting for any of them.

#include <vector>

#include "level_data/level_data_object.h"

namespace GameComponents {

class LoadLevelsPacksTask {
  public:
    struct Deps {
        std::vector<LevelDataObject*> dailyPuzzle;   // the daily streak's Packs()
        std::vector<LevelDataObject*> weeklyPuzzle;  // the weekly streak's Packs()
        std::vector<LevelDataObject*> timeTrialPuzzle;
    };
    explicit LoadLevelsPacksTask(Deps deps) : deps_(std::move(deps)) {}

    void LoadDailyPuzzleTask() { LoadAll(deps_.dailyPuzzle); }
    void LoadWeeklyPuzzleTask() { LoadAll(deps_.weeklyPuzzle); }

  private:
    static void LoadAll(const std::vector<LevelDataObject*>& packs) {
        for (LevelDataObject* pack : packs)
            if (pack) pack->WaitGetLevelsCompleted([] {});
    }
    Deps deps_;
};

}  // namespace GameComponents
