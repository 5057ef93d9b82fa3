/*
 * Reads a JSON settings file over the values a ScoreSettings object already holds, then checks the
 * result. Load assigns the keys one after another and ends with Validate, so limits are tested
 * once, on the combined values. Because Validate is separate and changes nothing, a caller can run
 * it again after command-line flags have altered members. Both report through `error` and a false
 * result, and a failed Load leaves the members it had already assigned changed, so the object
 * should not be used after a failure.
 */
#include "score_settings.h"

#include "score_input_rules.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace GameComponents {

namespace {

// An empty name stays empty, because that is how the settings say a file is not served; joining it
// to the folder would turn it into a path. With base /etc/pw, "../data/app.json" becomes
// /etc/data/app.json, while an absolute name is returned unchanged.
std::string Resolve(const std::filesystem::path& base, const std::string& name) {
    if (name.empty()) return name;
    const std::filesystem::path p(name);
    return p.is_absolute() ? name : (base / p).lexically_normal().string();
}

}  // namespace

bool ScoreSettings::Load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read settings file " + path;
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    // The last argument turns exceptions off, so malformed text yields a discarded value that the
    // next test reports, instead of throwing outside the try block below.
    const nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "settings file " + path + " is not a JSON object";
        return false;
    }
    // For a bare file name such as settings.json the parent path is empty, so relative names
    // inside the file then resolve against the working directory.
    const auto base = std::filesystem::path(path).parent_path();
    // The typed reads below throw when a value has an unsuitable type, such as a string where a
    // number is expected; the catch turns that into an error text. Keys absent from the file keep
    // the value the member had before.
    try {
        for (const auto& [key, value] : j.items()) {
            if (key == "tops")
                sizes.tops = value.get<int>();
            else if (key == "tops_country")
                sizes.tops_country = value.get<int>();
            else if (key == "users_greater")
                sizes.users_greater = value.get<int>();
            else if (key == "users_less")
                sizes.users_less = value.get<int>();
            else if (key == "default_name_prefix")
                newPlayer.namePrefix = value.get<std::string>();
            else if (key == "default_country")
                newPlayer.country = value.get<std::string>();
            else if (key == "max_score")
                maxScore = value.get<int64_t>();
            else if (key == "redis_key_prefix")
                redisKeyPrefix = value.get<std::string>();
            else if (key == "top_lists_cache_ms")
                topListsCacheMs = value.get<int>();
            else if (key == "max_body_bytes")
                maxBodyBytes = value.get<size_t>();
            else if (key == "read_timeout_seconds")
                readTimeoutSeconds = value.get<int>();
            else if (key == "write_timeout_seconds")
                writeTimeoutSeconds = value.get<int>();
            else if (key == "keep_alive_seconds")
                keepAliveSeconds = value.get<int>();
            else if (key == "threads")
                threads = value.get<int>();
            else if (key == "rate_per_second")
                ratePerSecond = value.get<double>();
            else if (key == "rate_burst")
                rateBurst = value.get<double>();
            else if (key == "app_config_file")
                appConfigFile = Resolve(base, value.get<std::string>());
            else if (key == "remote_config_file")
                remoteConfigFile = Resolve(base, value.get<std::string>());
            else if (key == "events_file")
                eventsFile = Resolve(base, value.get<std::string>());
            else if (key == "events_max_bytes")
                eventsMaxBytes = value.get<int64_t>();
            else if (!key.empty() && key[0] == '_')
                continue;  // comments
            else {
                // An unknown key is an error rather than being skipped, so a misspelt setting
                // cannot silently leave its default in force. Keys starting with an underscore are
                // exempt.
                error = "settings file " + path + ": unknown key \"" + key + "\"";
                return false;
            }
        }
    } catch (const nlohmann::json::exception& e) {
        error = "settings file " + path + ": a value has the wrong type (" + e.what() + ")";
        return false;
    }
    return Validate(error);
}

bool ScoreSettings::Validate(std::string& error) const {
    // Zero is allowed and gives an empty list.
    auto inRange = [](int v) { return v >= 0 && v <= 100; };
    if (!inRange(sizes.tops) || !inRange(sizes.tops_country) || !inRange(sizes.users_greater) ||
        !inRange(sizes.users_less)) {
        error = "list sizes must be 0 to 100";
        return false;
    }
    // The member's default is 0, which fails here, so the settings file or a flag has to supply
    // the value.
    if (maxScore <= 0) {
        error = "max_score must be set to a positive number (see pipework-max-rank-points)";
        return false;
    }
    // The limit is 1125899906842624. The 64-bit literal is needed because shifting a plain int by
    // 50 is undefined.
    if (maxScore > (int64_t{1} << 50)) {
        error = "max_score is too large";
        return false;
    }
    // The size counts bytes, not letters: six two-byte UTF-8 letters already use up the 12.
    if (newPlayer.namePrefix.empty() || newPlayer.namePrefix.size() > 12) {
        error = "default_name_prefix must be 1 to 12 bytes";
        return false;
    }
    if (!ScoreInputRules::IsCountryCode(newPlayer.country)) {
        error = "default_country must be an ISO 3166-1 alpha-2 code such as \"US\"";
        return false;
    }
    if (topListsCacheMs < 0 || topListsCacheMs > 60000) {
        error = "top_lists_cache_ms must be 0 to 60000";
        return false;
    }
    // The upper bound also catches a negative number in the file: -1 converted to size_t becomes a
    // huge value and is refused here.
    if (maxBodyBytes < 256 || maxBodyBytes > 16 * 1024 * 1024) {
        error = "max_body_bytes must be 256 to 16777216";
        return false;
    }
    if (readTimeoutSeconds < 1 || writeTimeoutSeconds < 1 || keepAliveSeconds < 1) {
        error = "timeouts must be at least 1 second";
        return false;
    }
    if (threads < 1 || threads > 1024) {
        error = "threads must be 1 to 1024";
        return false;
    }
    if (ratePerSecond < 0 || rateBurst < 1) {
        error = "rate_per_second must be 0 or more and rate_burst at least 1";
        return false;
    }
    if (eventsMaxBytes < 0) {
        error = "events_max_bytes must not be negative";
        return false;
    }
    return true;
}

}  // namespace GameComponents
