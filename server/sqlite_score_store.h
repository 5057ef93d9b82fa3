#pragma once
// SqliteScoreStore: the embedded store. One database file in WAL mode with synchronous=FULL, so a
// reply is only sent after the score is on disk. Statements are always prepared with bound values.
//
// Ranks come from two small count tables (players per score, and per block of 256 scores, overall
// and per country), so a rank costs at most a few hundred index rows however many players there
// are; lists walk the (score, device_id) indexes.

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "i_score_store.h"

struct sqlite3;

namespace GameComponents {

class SqliteScoreStore : public IScoreStore {
  public:
    class Connection;

    ~SqliteScoreStore() override;
    // Opens (creating when needed) the database; nullptr, with `error`, when it cannot be used.
    static std::unique_ptr<SqliteScoreStore> Open(const std::string& path, std::string& error);

    std::optional<TopScoreReply> SubmitScore(const std::string& deviceId, int64_t score,
                                             const ListSizes& sizes, const NewPlayerDefaults& defaults,
                                             std::string& error) override;
    bool UpdateInfo(const std::string& deviceId, const std::string& name, const std::string& country,
                    const NewPlayerDefaults& defaults, std::string& error) override;
    bool Seed(const std::vector<SeedPlayer>& players, std::string& error) override;
    std::optional<int64_t> PlayerCount(std::string& error) override;

  private:
    explicit SqliteScoreStore(std::string path);
    std::unique_ptr<Connection> Acquire(std::string& error);
    void Release(std::unique_ptr<Connection> connection);

    std::string path_;
    std::mutex poolMutex_;
    std::vector<std::unique_ptr<Connection>> idle_;
};

}  // namespace GameComponents
