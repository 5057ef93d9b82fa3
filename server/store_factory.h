#pragma once
// StoreFactory: opens the store named on the command line.
//   sqlite:PATH            the embedded store in the file PATH (created when missing)
//   redis://HOST:PORT      a Redis server (6.2 or later)

#include <memory>
#include <string>

#include "i_score_store.h"

namespace GameComponents {

class StoreFactory {
  public:
    struct Address {
        enum class Kind { Sqlite, Redis } kind = Kind::Sqlite;
        std::string path;  // sqlite
        std::string host;  // redis
        int port = 0;      // redis
    };
    static bool Parse(const std::string& text, Address& address, std::string& error);
    // `topListsCacheMs`: see RedisScoreStore::Open (the SQLite store reads the lists every time).
    static std::unique_ptr<IScoreStore> Open(const Address& address, const std::string& redisKeyPrefix,
                                             std::string& error, int topListsCacheMs = 0);
};

}  // namespace GameComponents
