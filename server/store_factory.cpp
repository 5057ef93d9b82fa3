/*
 * Turns the store argument into an Address, then opens the store it names as an IScoreStore. Parse
 * checks only the form of the text and touches no file or server, so problems with the store
 * itself can surface only in Open. Callers branch on nothing after that, since Open picks the
 * implementation from the kind.
 */
#include "store_factory.h"

#include "redis_score_store.h"
#include "sqlite_score_store.h"

namespace GameComponents {

bool StoreFactory::Parse(const std::string& text, Address& address, std::string& error) {
    if (text.rfind("sqlite:", 0) == 0) {
        address.kind = Address::Kind::Sqlite;
        address.path = text.substr(7);
        if (address.path.empty()) {
            error = "--store sqlite: needs a file path, for example sqlite:scores.sqlite";
            return false;
        }
        return true;
    }
    if (text.rfind("redis://", 0) == 0) {
        const std::string rest = text.substr(8);
        const auto colon = rest.rfind(':');
        // The last colon splits host from port, and both sides must be non-empty. The size test
        // counts the colon, so it allows five digits: "host:65535" gives 10 - 4 = 6 and passes,
        // while six digits give 7 and fail. That keeps std::stoi below from overflowing or
        // throwing.
        if (colon == std::string::npos || colon == 0 || colon + 1 == rest.size() ||
            rest.find_first_not_of("0123456789", colon + 1) != std::string::npos || rest.size() - colon > 6) {
            error = "--store redis:// needs HOST:PORT, for example redis://127.0.0.1:6379";
            return false;
        }
        address.kind = Address::Kind::Redis;
        address.host = rest.substr(0, colon);
        address.port = std::stoi(rest.substr(colon + 1));
        if (address.port < 1 || address.port > 65535) {
            error = "--store redis:// port must be 1 to 65535";
            return false;
        }
        return true;
    }
    error = "--store must be sqlite:PATH or redis://HOST:PORT (got \"" + text + "\")";
    return false;
}

std::unique_ptr<IScoreStore> StoreFactory::Open(const Address& address, const std::string& redisKeyPrefix,
                                                std::string& error, int topListsCacheMs) {
    if (address.kind == Address::Kind::Sqlite) return SqliteScoreStore::Open(address.path, error);
    return RedisScoreStore::Open(address.host, address.port, redisKeyPrefix, error, topListsCacheMs);
}

}  // namespace GameComponents
