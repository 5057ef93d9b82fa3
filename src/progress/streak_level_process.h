#pragma once
// StreakLevelProcess: the daily or the weekly puzzle. For each period (a day or a week, as its index
// object counts) it picks levels never won from its packs, keeps that pick for good, records which
// of them were won while the period was current, and keeps three streak counters: lists completed,
// the current run of consecutive completed periods and the longest run.
//
// Stored in dataStore:
//   dataKey          period index → level positions in the joined list of the packs' index entries
//   dataKey + "Won"  period index → ids of the period's levels won while it was current
//
// The clock may be set backwards (the player changes the device date). Completing the list of a
// period that lies before the latest completed period still counts as a completed list, but leaves
// the current and the longest streak as they are, so that such a change can neither reset nor
// inflate a streak already recorded.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/event.h"
#include "core/i_collection_storage.h"
#include "core/i_persisted_value.h"
#include "core/ordered_collections.h"
#include "level_data/level_data.h"
#include "level_data/level_data_object.h"
#include "progress/i_have_index.h"
#include "progress/i_pack_levels_info_source.h"
#include "progress/i_streak_level_process.h"

namespace GameComponents {

class LevelScoreStore;

class StreakLevelProcess : public IPackLevelsInfoSource, public IStreakLevelProcess {
  public:
    static constexpr const char* kWonSuffix = "Won";

    struct Deps {
        // Required.
        std::vector<LevelDataObject*> packs;
        int levelCount = 0;
        LevelScoreStore* levelScoreStore = nullptr;
        Packs::ICollectionStorage* dataStore = nullptr;
        std::string dataKey;
        IHaveIndex* indexStore = nullptr;
        Packs::IPersistedInt* streakCompleted = nullptr;
        Packs::IPersistedInt* streakCurrent = nullptr;
        Packs::IPersistedInt* streakLongest = nullptr;
    };
    using LevelsCallback = std::function<void(const std::vector<LevelData>&)>;
    using LevelCallback =
        std::function<void(const std::vector<LevelData>& packLevels, const LevelData& level)>;

    // Logs an error naming every missing required reference; the process then does nothing.
    explicit StreakLevelProcess(Deps deps);
    bool IsWired() const { return wired_; }

    const std::vector<LevelDataObject*>& Packs() const { return deps_.packs; }
    const std::string& DataKey() const { return deps_.dataKey; }
    int LevelCount() const { return deps_.levelCount; }

    // Fills PackLevelsInfoDict from the packs' index entries, in pack order.
    void CalPackLevelsInfoDict() override;
    const Packs::OrderedMap<int, std::vector<LevelDataInfo>>& PackLevelsInfoDict() const {
        return packLevelsInfo_;
    }

    int CurrentIndex();
    // The current period's levels, in pick order.
    std::vector<LevelDataInfo> GetCurrentLevelsInfo();
    // The levels of any period (picked and stored now if it has no pick yet).
    std::vector<LevelDataInfo> GetLevelsInfo(int timeIndex);
    // The positions picked for a period; picked and stored on the first request.
    std::vector<int> GetLevelIndexes(int targetIndex);
    // Ids won in a period while it was current.
    std::vector<std::string> WonLevelIds(int timeIndex);

    // Loads the full levels of a list from the packs and calls back once all are found (at once
    // for an empty list). If a level is in none of the packs, the callback never runs.
    void GetLevelsByLevelsInfo(const std::vector<LevelDataInfo>& levelInfos, LevelsCallback callback);
    // Asks the packs in order until one holds the level; logs and does nothing when none does.
    void GetLevelByLevelInfo(const LevelDataInfo& levelInfo, LevelCallback callback);

    // Records a win of a level of the current period's list.
    void TriggerWinLevel(const LevelData& levelData) override;

    int StreakCompleted();
    int StreakCurrent();
    int StreakLongest();

    // Raised after a win of a level of the current list was recorded (the counters are updated).
    Packs::Event<> OnWinRecorded;

  private:
    std::vector<LevelDataInfo> JoinedList() const;
    std::vector<LevelDataInfo> EntriesOf(const std::vector<int>& positions,
                                         const std::vector<LevelDataInfo>& joined) const;
    bool IsListWon(int timeIndex, const Packs::StringSet& won, const std::vector<LevelDataInfo>& joined);
    void RequestFrom(std::size_t packIndex, std::string levelId, LevelCallback callback);

    Deps deps_;
    bool wired_ = false;
    Packs::OrderedMap<int, std::vector<LevelDataInfo>> packLevelsInfo_;
};

}  // namespace GameComponents
