/*
 * Keeps the players in a map by device id and works out every reply from scratch, with no stored
 * ranks that could go stale. Seed, Submit and UpdateInfo change the map; Reply reads it, taking
 * the order from Sorted and the ranks from Row. In both helpers an empty country means all
 * players. Reply needs an id that is already in the map, which Submit ensures before calling it.
 */
#pragma once
// ReferenceBoard: the ranking rules written the slow, obvious way (sort everything), to check the
// stores against. Ranks: 1 + the number of players with a higher score. Order: score, highest first,
// then device id in descending byte order.

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "score_types.h"

namespace GameComponents {

// GoogleTest finds this by argument-dependent lookup, so it has to stay in ScoreRow's namespace.
inline void PrintTo(const ScoreRow& r, std::ostream* os) {
    *os << "{" << r.name << "," << r.country << "," << r.score << ",#" << r.rank << "}";
}

}  // namespace GameComponents

namespace GameComponents::Testing {

class ReferenceBoard {
  public:
    struct Player {
        std::string id, name, country;
        int64_t score = 0;
    };

    // Each row advances seq_, so after three seeded players the first new one is named namePrefix
    // + "4".
    void Seed(const std::vector<SeedPlayer>& players) {
        for (const auto& p : players) {
            players_[p.deviceId] = {p.deviceId, p.name, p.country, p.score};
            ++seq_;
        }
    }

    // A known player keeps the better score: 50 followed by 30 stays 50.
    TopScoreReply Submit(const std::string& id, int64_t score, const ListSizes& sizes,
                         const NewPlayerDefaults& d) {
        auto it = players_.find(id);
        if (it == players_.end()) {
            ++seq_;
            players_[id] = {id, d.namePrefix + std::to_string(seq_), d.country, score};
        } else {
            it->second.score = std::max(it->second.score, score);
        }
        return Reply(id, sizes);
    }

    // An unknown player is created with score 0 and uses up a number, although the default name
    // and country are replaced straight away.
    void UpdateInfo(const std::string& id, const std::string& name, const std::string& country,
                    const NewPlayerDefaults& d) {
        if (!players_.count(id)) {
            ++seq_;
            players_[id] = {id, d.namePrefix + std::to_string(seq_), d.country, 0};
        }
        players_[id].name = name;
        players_[id].country = country;
    }

    TopScoreReply Reply(const std::string& id, const ListSizes& sizes) const {
        // at() throws std::out_of_range for an unknown id.
        const Player& me = players_.at(id);
        const auto all = Sorted("");
        const auto mine = Sorted(me.country);
        TopScoreReply r;
        for (size_t i = 0; i < all.size() && static_cast<int>(i) < sizes.tops; ++i)
            r.tops.push_back(Row(*all[i], ""));
        for (size_t i = 0; i < mine.size() && static_cast<int>(i) < sizes.tops_country; ++i) {
            r.tops_country.push_back(Row(*mine[i], me.country));
        }
        r.user = Row(me, "");
        r.user_country = Row(me, me.country);
        // Found by address, which works because Sorted returns pointers to the same map elements
        // that me refers to.
        const auto pos = static_cast<int>(std::find(all.begin(), all.end(), &me) - all.begin());
        // The nearest players above, still highest first. With pos 1 and users_greater 3 the start
        // is max(0, -2) = 0, giving one row.
        for (int i = std::max(0, pos - sizes.users_greater); i < pos; ++i)
            r.users_greater.push_back(Row(*all[i], ""));
        for (int i = pos + 1; i <= pos + sizes.users_less && i < static_cast<int>(all.size()); ++i) {
            r.users_less.push_back(Row(*all[i], ""));
        }
        return r;
    }

    const std::map<std::string, Player>& players() const { return players_; }

  private:
    std::vector<const Player*> Sorted(const std::string& country) const {
        std::vector<const Player*> out;
        for (const auto& [id, p] : players_) {
            if (country.empty() || p.country == country) out.push_back(&p);
        }
        // Ids are unique map keys, so no two players compare equal and the order is fully
        // determined even though std::sort is not stable.
        std::sort(out.begin(), out.end(), [](const Player* a, const Player* b) {
            return a->score != b->score ? a->score > b->score : a->id > b->id;
        });
        return out;
    }

    // Only strictly higher scores count, so ties share a rank and leave a gap: 50, 40, 40, 30 rank
    // 1, 2, 2, 4.
    ScoreRow Row(const Player& p, const std::string& country) const {
        int64_t higher = 0;
        for (const auto& [id, other] : players_) {
            if ((country.empty() || other.country == country) && other.score > p.score) ++higher;
        }
        return {p.name, p.country, p.score, higher + 1};
    }

    std::map<std::string, Player> players_;
    int64_t seq_ = 0;
};

}  // namespace GameComponents::Testing
