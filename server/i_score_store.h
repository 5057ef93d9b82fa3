#pragma once
// IScoreStore: where players and their best scores live. Two implementations (SQLite and Redis)
// answer identically: ranks count the players with a strictly higher score (ties share the better
// rank), and lists order players by score, highest first, then by device id in descending byte
// order, which is the order a Redis sorted set keeps equal scores in.
//
// Inputs are checked by the caller (ScoreInputRules) before they reach a store. Stores are safe to
// call from several threads at once.

#include <optional>
#include <string>
#include <vector>

#include "score_types.h"

namespace GameComponents {

class IScoreStore {
  public:
    virtual ~IScoreStore() = default;

    // Records `score` for the player unless their best is already at least as high (a new player is
    // created with the defaults), then answers with the lists. Returns nothing, with `error` set,
    // when the store cannot be reached or fails; a reply means the score is durably recorded.
    virtual std::optional<TopScoreReply> SubmitScore(const std::string& deviceId, int64_t score,
                                                     const ListSizes& sizes,
                                                     const NewPlayerDefaults& defaults,
                                                     std::string& error) = 0;

    // Sets the player's name and country (creating the player with score 0 when unknown); moves the
    // player to the new country's ranking. False, with `error`, when the store fails.
    virtual bool UpdateInfo(const std::string& deviceId, const std::string& name, const std::string& country,
                            const NewPlayerDefaults& defaults, std::string& error) = 0;

    // Loads synthetic players in bulk (load tests, fixtures); their device ids must be new. They take
    // sequence numbers like any new player, so default names stay the same in every store.
    virtual bool Seed(const std::vector<SeedPlayer>& players, std::string& error) = 0;

    // The number of players (for the seeding tool and the operator).
    virtual std::optional<int64_t> PlayerCount(std::string& error) = 0;
};

}  // namespace GameComponents
