#include "store_factory.h"

#include "redis_score_store.h"
#include "sqlite_score_store.h"

namespace GameComponents {

bool StoreFactory::Parse(const std::string& text, Spec& spec, std::string& error) {
    if (text.rfind("sqlite:", 0) == 0) {
        spec.kind = Spec::Kind::Sqlite;
        spec.path = text.substr(7);
        if (spec.path.empty()) {
            error = "--store sqlite: needs a file path, for example sqlite:scores.sqlite";
            return false;
        }
        return true;
    }
    if (text.rfind("redis://", 0) == 0) {
        const std::string rest = text.substr(8);
        const auto colon = rest.rfind(':');
        if (colon == std::string::npos || colon == 0 || colon + 1 == rest.size() ||
            rest.find_first_not_of("0123456789", colon + 1) != std::string::npos || rest.size() - colon > 6) {
            error = "--store redis:// needs HOST:PORT, for example redis://127.0.0.1:6379";
            return false;
        }
        spec.kind = Spec::Kind::Redis;
        spec.host = rest.substr(0, colon);
        spec.port = std::stoi(rest.substr(colon + 1));
        if (spec.port < 1 || spec.port > 65535) {
            error = "--store redis:// port must be 1 to 65535";
            return false;
        }
        return true;
    }
    error = "--store must be sqlite:PATH or redis://HOST:PORT (got \"" + text + "\")";
    return false;
}

std::unique_ptr<IScoreStore> StoreFactory::Open(const Spec& spec, const std::string& redisKeyPrefix,
                                                std::string& error, int topListsCacheMs) {
    if (spec.kind == Spec::Kind::Sqlite) return SqliteScoreStore::Open(spec.path, error);
    return RedisScoreStore::Open(spec.host, spec.port, redisKeyPrefix, error, topListsCacheMs);
}

}  // namespace GameComponents
