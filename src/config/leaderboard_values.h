#pragma once
// LeaderboardValues: the persisted values of the online leaderboard (the client's cache, day key,
// loading flag and device id; the player's chosen name and country), bound once from the scene
// data's "values" like GameValues.

#include <memory>
#include <string>
#include <vector>

#include "config/value_binder.h"
#include "data_manager/saved_data_bool_object.h"
#include "data_manager/saved_data_string_object.h"

namespace GameComponents {

struct LeaderboardValues {
    Packs::SavedDataStringObject& dataCached;
    Packs::SavedDataStringObject& lastTimeLoadData;
    Packs::SavedDataBoolObject& isLoadingData;
    Packs::SavedDataStringObject& uniqueIdPlayerRank;
    Packs::SavedDataStringObject& nickNameGame;
    Packs::SavedDataStringObject& countryCode;

    static const ValueTable& Required();
    // The group over its checked rows.
    static LeaderboardValues From(const ValueRows& rows);
    // nullptr when a name is missing or of another kind (each appended to `missing`).
    static std::unique_ptr<LeaderboardValues> Bind(const PersistedValues& values,
                                                   std::vector<std::string>& missing);
};

}  // namespace GameComponents
