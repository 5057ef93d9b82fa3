#pragma once
// CountCompletePacks: keeps the persisted number of complete free-play packs up to date. It
// recounts when it starts and after every change of the win count while enabled. A pack counts
// when it has levels and every one of them has a result; a pack whose levels are still loading
// when the walk ends is counted at a later recount.

#include <vector>

#include "core/event.h"
#include "data_manager/saved_data_int_object.h"
#include "engine/component.h"
#include "level_data/i_level_data_object.h"
#include "level_data/pack_data_object.h"
#include "progress/i_pack_levels_info_source.h"

namespace GameComponents {

class LevelScoreStore;

class CountCompletePacks : public Packs::Component {
  public:
    struct Deps {
        PackDataObject& packDataObject;
        LevelScoreStore& levelScoreStore;
        Packs::SavedDataIntObject& countCompletePacks;
        Packs::SavedDataIntObject& winCount;
        IPackLevelsInfoSource* dailyPuzzle = nullptr;   // optional
        IPackLevelsInfoSource* weeklyPuzzle = nullptr;  // optional
        std::vector<ILevelDataObject*> timeTrialPuzzle = {};
    };
    explicit CountCompletePacks(Deps deps)
        : packDataObject_(deps.packDataObject),
          dailyPuzzle_(deps.dailyPuzzle),
          weeklyPuzzle_(deps.weeklyPuzzle),
          timeTrialPuzzle_(std::move(deps.timeTrialPuzzle)),
          levelScoreStore(deps.levelScoreStore),
          countCompletePacks(deps.countCompletePacks),
          winCount(deps.winCount) {}

    // Recounts, then asks the streak modes to gather their level entries and every time-trial pack
    // to load its levels. (The lifecycle hooks are public so that an owner may also drive a
    // counter that is not on a node.)
    void Start() override;
    // Recounts at every change of the win count while enabled.
    void OnEnable() override;
    void OnDisable() override;
    void Recount();

  private:
    PackDataObject& packDataObject_;
    IPackLevelsInfoSource* dailyPuzzle_;   // optional
    IPackLevelsInfoSource* weeklyPuzzle_;  // optional
    std::vector<ILevelDataObject*> timeTrialPuzzle_;
    LevelScoreStore& levelScoreStore;
    Packs::SavedDataIntObject& countCompletePacks;
    Packs::SavedDataIntObject& winCount;
    Packs::Subscription winCountSubscription_;
};

}  // namespace GameComponents
