#pragma once
// ReplyJson: the JSON texts the service answers with. Members keep the order the client's records
// declare: a row is {"name", "country", "score", "rank"}; a top-scores reply is
// {"data": {"tops", "tops_country", "user", "user_country", "users_greater", "users_less"},
//  "status": 1, "message": ""}. Errors are {"status": 0, "message": reason, "error": code}.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "score_types.h"

namespace GameComponents {

class ReplyJson {
  public:
    static nlohmann::ordered_json Row(const ScoreRow& row);
    static nlohmann::ordered_json Data(const TopScoreReply& reply);
    static std::string TopScores(const TopScoreReply& reply);
    static std::string Ok();
    static std::string Error(const std::string& code, const std::string& message);

    // Reads the "data" member of a top-scores reply back (tests, load client); nothing when malformed.
    static std::optional<TopScoreReply> ParseTopScores(const std::string& text);
};

}  // namespace GameComponents
