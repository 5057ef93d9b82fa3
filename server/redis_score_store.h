#pragma once
// RedisScoreStore: the shared store for several service processes. Keys (after a prefix):
//   all          sorted set of every player's best score (member = device id)
//   c:<country>  sorted set per country
//   p:<device>   hash per player: name, country
//   seq          counter that numbers new players (their default name)
// Each request is one server-side script, so it is atomic and costs one round trip; ZADD GT keeps
// a player's best score. Equal scores are ordered by member in reverse byte order, as ZREVRANGE does.

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "i_score_store.h"

struct redisContext;

namespace GameComponents {

class RedisScoreStore : public IScoreStore {
  public:
    ~RedisScoreStore() override;
    // Connects once to check the server (it must support ZADD GT: Redis 6.2 or later). With
    // `topListsCacheMs` above 0 the two top lists (the same for every player of a country) are read at
    // most that often per process and shared between requests; 0 reads them on every request.
    static std::unique_ptr<RedisScoreStore> Open(const std::string& host, int port,
                                                 const std::string& keyPrefix, std::string& error,
                                                 int topListsCacheMs = 0);

    std::optional<TopScoreReply> SubmitScore(const std::string& deviceId, int64_t score,
                                             const ListSizes& sizes, const NewPlayerDefaults& defaults,
                                             std::string& error) override;
    bool UpdateInfo(const std::string& deviceId, const std::string& name, const std::string& country,
                    const NewPlayerDefaults& defaults, std::string& error) override;
    bool Seed(const std::vector<SeedPlayer>& players, std::string& error) override;
    std::optional<int64_t> PlayerCount(std::string& error) override;

  private:
    struct ContextDeleter {
        void operator()(redisContext* c) const;
    };
    using Context = std::unique_ptr<redisContext, ContextDeleter>;

    RedisScoreStore(std::string host, int port, std::string keyPrefix, int topListsCacheMs);
    // The top lists from the cache, refreshed when older than the cache time; false on a store error.
    bool CachedTops(redisContext* c, const std::string& country, const ListSizes& sizes, TopScoreReply& reply,
                    std::string& error);
    Context Acquire(std::string& error);
    void Release(Context context);
    static std::string& ShaFor(int script);

    std::string host_;
    int port_ = 0;
    std::string prefix_;
    std::mutex poolMutex_;
    std::vector<Context> idle_;

    struct CachedList {
        std::chrono::steady_clock::time_point at;
        int size = -1;
        std::vector<ScoreRow> rows;
    };
    std::chrono::milliseconds topCache_;
    std::mutex cacheMutex_;
    CachedList overall_;
    std::map<std::string, CachedList> byCountry_;
};

}  // namespace GameComponents
