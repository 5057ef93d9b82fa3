/*
 * Turns score replies into JSON text and reads such text back. Writing goes from TopScores through
 * Data down to Row; ordered_json keeps members in the order they are first assigned, so the order
 * of the assignments is the order in the text. Reading checks the type of each part before using
 * its value and gives nothing at all when one part is wrong.
 */
#include "reply_json.h"

namespace GameComponents {

namespace {

nlohmann::ordered_json Rows(const std::vector<ScoreRow>& rows) {
    auto out = nlohmann::ordered_json::array();
    for (const auto& r : rows) out.push_back(ReplyJson::Row(r));
    return out;
}

// Each iterator is compared with end() before it is dereferenced. A score of 12.0 or "12" is
// refused, since neither is a JSON integer; extra members are ignored.
bool ReadRow(const nlohmann::json& j, ScoreRow& row) {
    if (!j.is_object()) return false;
    const auto n = j.find("name"), c = j.find("country"), s = j.find("score"), r = j.find("rank");
    if (n == j.end() || c == j.end() || s == j.end() || r == j.end() || !n->is_string() || !c->is_string() ||
        !s->is_number_integer() || !r->is_number_integer()) {
        return false;
    }
    row = {n->get<std::string>(), c->get<std::string>(), s->get<int64_t>(), r->get<int64_t>()};
    return true;
}

// Appends to rows and may leave some there on failure; ParseTopScores then drops the whole reply.
bool ReadRows(const nlohmann::json& j, const char* key, std::vector<ScoreRow>& rows) {
    const auto it = j.find(key);
    if (it == j.end() || !it->is_array()) return false;
    for (const auto& e : *it) {
        ScoreRow row;
        if (!ReadRow(e, row)) return false;
        rows.push_back(std::move(row));
    }
    return true;
}

}  // namespace

nlohmann::ordered_json ReplyJson::Row(const ScoreRow& row) {
    nlohmann::ordered_json j;
    j["name"] = row.name;
    j["country"] = row.country;
    j["score"] = row.score;
    j["rank"] = row.rank;
    return j;
}

nlohmann::ordered_json ReplyJson::Data(const TopScoreReply& reply) {
    nlohmann::ordered_json d;
    d["tops"] = Rows(reply.tops);
    d["tops_country"] = Rows(reply.tops_country);
    d["user"] = Row(reply.user);
    d["user_country"] = Row(reply.user_country);
    d["users_greater"] = Rows(reply.users_greater);
    d["users_less"] = Rows(reply.users_less);
    return d;
}

std::string ReplyJson::TopScores(const TopScoreReply& reply) {
    nlohmann::ordered_json j;
    j["data"] = Data(reply);
    j["status"] = 1;
    j["message"] = "";
    // Names are kept exactly as sent; they were checked to be valid UTF-8 on the way in.
    return j.dump();
}

std::string ReplyJson::Ok() {
    return R"({"status":1,"message":""})";
}

// Invalid UTF-8 in the texts is replaced, where the default handler would throw while the error
// reply is being built.
std::string ReplyJson::Error(const std::string& code, const std::string& message) {
    nlohmann::ordered_json j;
    j["status"] = 0;
    j["message"] = message;
    j["error"] = code;
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// The false argument turns a syntax error into a discarded value instead of an exception. status
// and message are not looked at; an error reply gives nothing because it has no data member.
std::optional<TopScoreReply> ReplyJson::ParseTopScores(const std::string& text) {
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    const auto d = j.find("data");
    if (d == j.end() || !d->is_object()) return std::nullopt;
    TopScoreReply reply;
    const auto u = d->find("user"), uc = d->find("user_country");
    if (!ReadRows(*d, "tops", reply.tops) || !ReadRows(*d, "tops_country", reply.tops_country) ||
        !ReadRows(*d, "users_greater", reply.users_greater) ||
        !ReadRows(*d, "users_less", reply.users_less) || u == d->end() || uc == d->end() ||
        !ReadRow(*u, reply.user) || !ReadRow(*uc, reply.user_country)) {
        return std::nullopt;
    }
    return reply;
}

}  // namespace GameComponents
