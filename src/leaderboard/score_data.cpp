/*
 * Writes leaderboard answers as JSON and reads them back under size and range limits. ParseText
 * turns text into a document, and ReadData walks it through ReadList and ReadUser, which both hand
 * single rows to ReadRow. The readers report failure by returning false, and the first false makes
 * ReadData return nullopt, so a caller gets a complete answer or none.
 */
#include "leaderboard/score_data.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

namespace GameComponents {
namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

OrderedJson RowJson(const ScoreData& row) {
    // ordered_json keeps insertion order, while plain json sorts its keys, so the order of these
    // assignments is the order in the text.
    OrderedJson j = OrderedJson::object();
    j["name"] = row.name;
    j["country"] = row.country;
    j["score"] = row.score;
    j["rank"] = row.rank;
    return j;
}

OrderedJson ListJson(const std::vector<ScoreData>& rows) {
    OrderedJson list = OrderedJson::array();
    for (const ScoreData& row : rows) list.push_back(RowJson(row));
    return list;
}

bool ReadInt(const Json& value, std::int32_t& out) {
    // Non-negative integers parsed from text are stored as unsigned, so they are checked here
    // before narrowing: 2147483647 passes, 2147483648 fails. Negative ones go on to the signed
    // check, and 12.0 counts as a float and is refused.
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return false;
        out = static_cast<std::int32_t>(v);
        return true;
    }
    if (!value.is_number_integer()) return false;
    const auto v = value.get<std::int64_t>();
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        return false;
    out = static_cast<std::int32_t>(v);
    return true;
}

bool ReadText(const Json& value, std::string& out) {
    if (!value.is_string()) return false;
    out = value.get<std::string>();
    // The limit counts bytes, not characters: 256 pass, 257 fail. By then out is already
    // overwritten, so a caller must drop it on false.
    return out.size() <= TopScoreData::kMaxFieldBytes;
}

bool ReadRow(const Json& j, ScoreData& row) {
    if (!j.is_object()) return false;
    const auto name = j.find("name");
    const auto country = j.find("country");
    const auto score = j.find("score");
    const auto rank = j.find("rank");
    if (name == j.end() || country == j.end() || score == j.end() || rank == j.end()) return false;
    return ReadText(*name, row.name) && ReadText(*country, row.country) && ReadInt(*score, row.score) &&
           ReadInt(*rank, row.rank);
}

bool ReadList(const Json& data, const char* member, std::vector<ScoreData>& rows) {
    const auto it = data.find(member);
    if (it == data.end()) return true;
    // The count is checked before reserve, so an oversized array costs no allocation here.
    if (!it->is_array() || it->size() > TopScoreData::kMaxRowsPerList) return false;
    rows.reserve(it->size());
    for (const Json& item : *it) {
        ScoreData row;
        if (!ReadRow(item, row)) return false;
        rows.push_back(std::move(row));
    }
    return true;
}

bool ReadUser(const Json& data, const char* member, std::optional<ScoreData>& user) {
    const auto it = data.find(member);
    if (it == data.end() || it->is_null()) return true;
    // Reading into a local row leaves user unset when the row is rejected.
    ScoreData row;
    if (!ReadRow(*it, row)) return false;
    user = std::move(row);
    return true;
}

std::optional<TopScoreData> ReadData(const Json& data) {
    if (!data.is_object()) return std::nullopt;
    TopScoreData answer;
    if (!ReadList(data, "tops", answer.tops) || !ReadList(data, "tops_country", answer.tops_country) ||
        !ReadUser(data, "user", answer.user) || !ReadUser(data, "user_country", answer.user_country) ||
        !ReadList(data, "users_greater", answer.users_greater) ||
        !ReadList(data, "users_less", answer.users_less))
        return std::nullopt;
    return answer;
}

// Oversized and malformed text both come back as JSON null, which is not an object, so the object
// checks in ReadData and ParseReply turn either into nullopt.
Json ParseText(const std::string& text) {
    if (text.size() > TopScoreData::kMaxTextBytes) return Json(nullptr);
    Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded()) return Json(nullptr);
    return doc;
}

}  // namespace

std::string TopScoreData::ToJson() const {
    OrderedJson j = OrderedJson::object();
    j["tops"] = ListJson(tops);
    j["tops_country"] = ListJson(tops_country);
    j["user"] = user ? RowJson(*user) : OrderedJson(nullptr);
    j["user_country"] = user_country ? RowJson(*user_country) : OrderedJson(nullptr);
    j["users_greater"] = ListJson(users_greater);
    j["users_less"] = ListJson(users_less);
    // Indent -1 gives compact text. The replace handler substitutes U+FFFD for invalid UTF-8,
    // where the default handler would throw.
    return j.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

std::optional<TopScoreData> TopScoreData::Parse(const std::string& text) {
    return ReadData(ParseText(text));
}

std::optional<TopScoreData> TopScoreData::ParseReply(const std::string& text) {
    const Json doc = ParseText(text);
    if (!doc.is_object()) return std::nullopt;
    const auto data = doc.find("data");
    if (data == doc.end()) return std::nullopt;
    return ReadData(*data);
}

void SortByScore(std::vector<ScoreData>& rows) {
    // The comparison must stay strict: with >=, equal rows would each come before the other, which
    // breaks the ordering std::stable_sort requires.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const ScoreData& a, const ScoreData& b) { return a.score > b.score; });
}

}  // namespace GameComponents
