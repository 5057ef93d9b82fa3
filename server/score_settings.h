#pragma once
// ScoreSettings: what the operator sets for the score service (a JSON settings file, some values
// also as command-line flags). Every member has a working default; see server/settings.json.

#include <cstdint>
#include <string>

#include "score_types.h"

namespace GameComponents {

struct ScoreSettings {
    ListSizes sizes;
    NewPlayerDefaults newPlayer;
    // The most rank points the shipped content can award (tools: pipework-max-rank-points).
    int64_t maxScore = 0;
    std::string redisKeyPrefix = "pw:";
    // Redis only: how long a process may reuse the two top lists (0: read them for every request).
    int topListsCacheMs = 0;

    // Limits
    size_t maxBodyBytes = 16 * 1024;
    int readTimeoutSeconds = 5;
    int writeTimeoutSeconds = 5;
    int keepAliveSeconds = 5;
    int threads = 16;
    double ratePerSecond = 20;  // requests per client address; 0 switches the limit off
    double rateBurst = 40;

    // Operator files (empty: not served)
    std::string appConfigFile;     // GET /app/config
    std::string remoteConfigFile;  // GET /config/remote
    std::string eventsFile;        // POST /events appends here
    int64_t eventsMaxBytes = 64 * 1024 * 1024;

    // Reads a settings file over the defaults; false, with `error`, on a missing file, bad JSON, an
    // unknown key or a value out of range. Relative file names are taken from the settings file's folder.
    bool Load(const std::string& path, std::string& error);
    // Checks the values (also after flags changed them).
    bool Validate(std::string& error) const;
};

}  // namespace GameComponents
