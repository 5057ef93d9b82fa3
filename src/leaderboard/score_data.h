#pragma once
// ScoreData and TopScoreData: one leaderboard row and one answer of the score service (the top lists,
// the player overall and in the country, and the neighbours above and below). Both read and write
// the JSON form the service answers with and the client keeps as its cache.
//
// Reading is strict: a member that is present with the wrong type, a row without its four fields, a
// number outside 32 bits, too many rows or too long a text rejects the whole document, so a broken
// reply never replaces a good answer. Absent lists read as empty and an absent (or null) user as none.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace GameComponents {

struct ScoreData {
    std::string name;
    std::string country;
    std::int32_t score = 0;
    std::int32_t rank = 0;

    bool operator==(const ScoreData&) const = default;
};

struct TopScoreData {
    std::vector<ScoreData> tops;
    std::vector<ScoreData> tops_country;
    std::optional<ScoreData> user;
    std::optional<ScoreData> user_country;
    std::vector<ScoreData> users_greater;
    std::vector<ScoreData> users_less;

    bool operator==(const TopScoreData&) const = default;

    // Limits of what a reply or cache may hold.
    static constexpr std::size_t kMaxTextBytes = 1 << 20;
    static constexpr std::size_t kMaxRowsPerList = 1000;
    static constexpr std::size_t kMaxFieldBytes = 256;

    // {"tops":[...],"tops_country":[...],"user":{...},"user_country":{...},"users_greater":[...],
    //  "users_less":[...]}, rows as {"name","country","score","rank"}, members in this order.
    std::string ToJson() const;
    // The object written by ToJson (extra members ignored); nothing when it does not read.
    static std::optional<TopScoreData> Parse(const std::string& text);
    // A whole top-scores reply: a JSON object whose member "data" is such an object.
    static std::optional<TopScoreData> ParseReply(const std::string& text);
};

// Sorts by score, highest first; rows of equal score keep their order.
void SortByScore(std::vector<ScoreData>& rows);

}  // namespace GameComponents
