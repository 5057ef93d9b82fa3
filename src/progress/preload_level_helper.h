#pragma once
// PreloadLevelHelper: parses packs ahead of need, one pack at a time in each of two chains that run
// side by side: the free-play packs not yet complete (groups in order, packs in order), and the
// daily packs, then the weekly packs, then the time-trial packs. A pack's turn ends when it reports
// its levels; the next one starts then. It holds no level data itself.

#include <memory>
#include <vector>

#include "level_data/level_data_object.h"
#include "level_data/pack_data_object.h"

namespace GameComponents {

class LevelScoreStore;

class PreloadLevelHelper {
  public:
    struct Deps {
        LevelScoreStore* levelScoreStore = nullptr;  // required
        PackDataObject* freePacks = nullptr;         // optional lists from here on
        std::vector<LevelDataObject*> dailyPacks;    // the daily streak's Packs()
        std::vector<LevelDataObject*> weeklyPacks;   // the weekly streak's Packs()
        std::vector<LevelDataObject*> timePacks;
    };

    explicit PreloadLevelHelper(Deps deps);

    // Starts both chains (what the component does when it starts).
    void Start();

    const std::vector<LevelDataObject*>& freePackNotComplete() const { return freePackNotComplete_; }
    int indexFreePackLoad = -1;
    int IndexPackDailyPuzzleLoad = -1;
    int IndexPackWeeklyPuzzleLoad = -1;
    int IndexTimeTrialPuzzleLoad = -1;
    // Both chains have passed their last pack.
    bool Finished() const { return freeDone_ && modesDone_; }

  private:
    void LoadFree(int index);
    void LoadModes(int stage, int index);
    int& CursorOf(int stage);
    const std::vector<LevelDataObject*>& StageList(int stage) const;

    Deps deps_;
    std::vector<LevelDataObject*> freePackNotComplete_;
    bool freeDone_ = false;
    bool modesDone_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace GameComponents
