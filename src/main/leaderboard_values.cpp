/*
 * Gathers the leaderboard's persisted values by name into one object. Bind either finds all six or
 * returns nullptr with the lacking ones added to the caller's list, and its names and kinds have
 * to match those in Required.
 */
#include "main/leaderboard_values.h"

namespace GameComponents {

const std::vector<std::pair<std::string, std::string>>& LeaderboardValues::Required() {
    static const std::vector<std::pair<std::string, std::string>> names = {
        {"dataCached", "string"},         {"lastTimeLoadData", "string"}, {"isLoadingData", "bool"},
        {"uniqueIdPlayerRank", "string"}, {"nickNameGame", "string"},     {"countryCode", "string"},
    };
    return names;
}

std::unique_ptr<LeaderboardValues> LeaderboardValues::Bind(const PersistedValues& values,
                                                           std::vector<std::string>& missing) {
    const std::size_t before = missing.size();
    auto str = [&](const char* name) {
        auto* object = values.Find<Packs::SavedDataStringObject>(name);
        if (!object) missing.push_back(std::string(name) + " (string)");
        return object;
    };
    auto* cached = str("dataCached");
    auto* day = str("lastTimeLoadData");
    // The one bool among strings, so it is looked up and reported outside the str helper.
    auto* loading = values.Find<Packs::SavedDataBoolObject>("isLoadingData");
    if (!loading) missing.push_back("isLoadingData (bool)");
    auto* id = str("uniqueIdPlayerRank");
    auto* name = str("nickNameGame");
    auto* country = str("countryCode");
    if (missing.size() != before) return nullptr;
    // Filled by position: two strings, the bool, then three strings. Exchanged strings would
    // compile unnoticed.
    return std::unique_ptr<LeaderboardValues>(
        new LeaderboardValues{*cached, *day, *loading, *id, *name, *country});
}

}  // namespace GameComponents
