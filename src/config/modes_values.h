#pragma once
// ModesValues: the persisted values of the play modes (streak counters of the daily and the weekly
// puzzle, the time trial's board size and game-over figures, the shared pack-loading flag, the
// levels left in the current lists), bound once at start-up from the "values" section of the scene
// data like GameValues. A name the scene data lacks stops the start.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/value_binder.h"
#include "data_manager/saved_data_bool_object.h"
#include "data_manager/saved_data_int_object.h"

namespace GameComponents {

struct ModesValues {
    Packs::SavedDataIntObject& dailyStreakCompleted;
    Packs::SavedDataIntObject& dailyStreakCurrent;
    Packs::SavedDataIntObject& dailyStreakLongest;
    Packs::SavedDataIntObject& weeklyStreakCompleted;
    Packs::SavedDataIntObject& weeklyStreakCurrent;
    Packs::SavedDataIntObject& weeklyStreakLongest;
    Packs::SavedDataIntObject& dailyCountLevelInTimeRange;
    Packs::SavedDataIntObject& weeklyCountLevelInTimeRange;
    Packs::SavedDataIntObject& timerModeBoardSize;
    Packs::SavedDataIntObject& gamePassed;
    Packs::SavedDataIntObject& maxTime;
    Packs::SavedDataBoolObject& isLoadingDataPack;

    // The names every shipped scene data must configure, with their kinds.
    static const ValueTable& Required();
    // The group over its checked rows.
    static ModesValues From(const ValueRows& rows);
    // nullptr when a name is missing or of another kind (each appended to `missing`).
    static std::unique_ptr<ModesValues> Bind(const PersistedValues& values,
                                             std::vector<std::string>& missing);
};

}  // namespace GameComponents
