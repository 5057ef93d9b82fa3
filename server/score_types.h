#pragma once
// The records the score service stores and answers with. Field names follow the client's reply
// members: a row is name, country, score, rank; a reply holds the top lists, the player overall and
// within the country, and the players just above and just below.

#include <cstdint>
#include <string>
#include <vector>

namespace GameComponents {

struct ScoreRow {
    std::string name;
    std::string country;
    int64_t score = 0;
    int64_t rank = 0;  // 1 = best; players with equal scores share the better rank

    bool operator==(const ScoreRow&) const = default;
};

struct TopScoreReply {
    std::vector<ScoreRow> tops;
    std::vector<ScoreRow> tops_country;
    ScoreRow user;
    ScoreRow user_country;
    std::vector<ScoreRow> users_greater;  // best first: the last row is the closest above the player
    std::vector<ScoreRow> users_less;     // best first: the first row is the closest below the player

    bool operator==(const TopScoreReply&) const = default;
};

// How many rows each list of a reply holds (at most).
struct ListSizes {
    int tops = 10;
    int tops_country = 10;
    int users_greater = 5;
    int users_less = 5;
};

// What a new player starts with until they choose a name and a country.
struct NewPlayerDefaults {
    std::string namePrefix = "Player";  // followed by the player's sequence number: "Player17"
    std::string country = "US";
};

// One synthetic player for load tests and test fixtures.
struct SeedPlayer {
    std::string deviceId;
    std::string name;
    std::string country;
    int64_t score = 0;
};

}  // namespace GameComponents
