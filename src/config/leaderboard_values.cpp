/*
 * Declares the six leaderboard names with their kinds and builds the group of references from
 * their rows.
 */
#include "config/leaderboard_values.h"

namespace GameComponents {

const ValueTable& LeaderboardValues::Required() {
    // Built once, on the first call, and shared afterwards, so the returned reference stays valid.
    static const ValueTable rows = {
        {"dataCached", "string"},         {"lastTimeLoadData", "string"}, {"isLoadingData", "bool"},
        {"uniqueIdPlayerRank", "string"}, {"nickNameGame", "string"},     {"countryCode", "string"},
    };
    return rows;
}

LeaderboardValues LeaderboardValues::From(const ValueRows& rows) {
    // The order is that of the members, not of the kinds; five of the six are strings, so a mix-up
    // among them would compile.
    return LeaderboardValues{rows.String("dataCached"),   rows.String("lastTimeLoadData"),
                             rows.Bool("isLoadingData"),  rows.String("uniqueIdPlayerRank"),
                             rows.String("nickNameGame"), rows.String("countryCode")};
}

std::unique_ptr<LeaderboardValues> LeaderboardValues::Bind(const PersistedValues& values,
                                                           std::vector<std::string>& missing) {
    return BindValueGroup<LeaderboardValues>(values, missing);
}

}  // namespace GameComponents
