/*
 * Fetches integer settings as a JSON object over HTTP and serves them by key. A fetched document
 * waits in fetched_ until ActivateAsync moves it to active_ and saves its text to the cache file;
 * defaults fill in the keys active_ lacks. A fetch alone therefore changes nothing that
 * GetLongValue returns. The constructor loads the cache, so the last saved values can be served
 * before the first fetch.
 */
#include "services/http_remote_config_service.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/log.h"

namespace Packs {

HttpRemoteConfigService::HttpRemoteConfigService(IHttp& http, const IServiceClock& clock, Options options)
    : http_(http), clock_(clock), options_(std::move(options)) {
    LoadCache();
}

// Text over the size limit, invalid JSON or a top level that is not an object gives nullopt.
// Members that are not integers are skipped without failing the rest: a = 3 with b = 1.5 yields
// only a. An empty object is a valid document with no values.
std::optional<std::map<std::string, std::int64_t>> HttpRemoteConfigService::ParseDocument(
    const std::string& text) {
    if (text.size() > kMaxDocumentBytes) return std::nullopt;
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    std::map<std::string, std::int64_t> values;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        // The parser stores non-negative numbers as unsigned, and is_number_integer is true for
        // those too, so this branch takes the negative ones.
        if (it->is_number_integer() && !it->is_number_unsigned()) {
            values[it.key()] = it->get<std::int64_t>();
        } else if (it->is_number_unsigned()) {
            const auto u = it->get<std::uint64_t>();
            // 9223372036854775807 is kept; one more would not fit the signed type and is skipped.
            if (u <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
                values[it.key()] = static_cast<std::int64_t>(u);
            }
        }
    }
    return values;
}

void HttpRemoteConfigService::LoadCache() {
    if (options_.cacheFilePath.empty()) return;
    std::ifstream in(options_.cacheFilePath, std::ios::binary);
    if (!in) return;
    std::ostringstream text;
    text << in.rdbuf();
    if (auto values = ParseDocument(text.str())) {
        active_ = std::move(*values);
    } else {
        Log::Warning("Remote config copy is unreadable, ignored: {0}", options_.cacheFilePath);
    }
}

void HttpRemoteConfigService::SaveCache(const std::string& text) {
    if (options_.cacheFilePath.empty()) return;
    // Written beside the copy and then renamed over it, so a write seen to fail leaves the
    // previous copy in place. The inner block closes the stream before the rename.
    const std::string temp = options_.cacheFilePath + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) {
            Log::Warning("Cannot write the remote config copy: {0}", temp);
            return;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, options_.cacheFilePath, ec);
    if (ec) Log::Warning("Cannot write the remote config copy: {0}", options_.cacheFilePath);
}

void HttpRemoteConfigService::SetDefaults(const Defaults& defaults, std::function<void()> done) {
    defaults_ = defaults;
    if (done) done();
}

void HttpRemoteConfigService::FetchAsync(std::function<void(FetchOutcome)> done) {
    info_.lastFetchStatus = LastFetchStatus::Pending;
    std::weak_ptr<int> weak = life_;
    http_.Get(options_.url, options_.timeoutSeconds, [this, weak, done](const HttpResponse& response) {
        if (weak.expired()) return;
        // Failure is assumed first, so a connection error, another status or an unreadable body
        // needs no settings of its own.
        FetchOutcome outcome = FetchOutcome::Faulted;
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFetchFailureReason = FetchFailureReason::Error;
        if (!response.connectionError && response.status == 429) {
            info_.lastFetchFailureReason = FetchFailureReason::Throttled;
            info_.throttledEndTime =
                clock_.Now().AddSeconds(static_cast<std::int64_t>(options_.throttleSeconds));
        } else if (response.Ok()) {
            if (auto values = ParseDocument(response.body)) {
                fetched_ = std::move(*values);
                fetchedText_ = response.body;
                info_.lastFetchStatus = LastFetchStatus::Success;
                info_.lastFetchFailureReason = FetchFailureReason::Unknown;
                info_.fetchTime = clock_.Now();
                outcome = FetchOutcome::Completed;
            } else {
                Log::Warning("Remote config document is not a JSON object of integers");
            }
        }
        if (done) done(outcome);
    });
}

void HttpRemoteConfigService::ActivateAsync(std::function<void(bool)> done) {
    const bool activated = fetched_.has_value();
    if (activated) {
        active_ = std::move(*fetched_);
        // Moving from an optional leaves it engaged; without the reset a second activation would
        // replace the active values with moved-from ones.
        fetched_.reset();
        SaveCache(fetchedText_);
    }
    if (done) done(activated);
}

std::vector<std::string> HttpRemoteConfigService::Keys() const {
    std::set<std::string> keys;
    for (const auto& [k, v] : active_) keys.insert(k);
    for (const auto& [k, v] : defaults_) keys.insert(k);
    return {keys.begin(), keys.end()};
}

// Presence decides, not the value: an active 0 wins over a default of 5.
std::int64_t HttpRemoteConfigService::GetLongValue(const std::string& key) const {
    if (auto it = active_.find(key); it != active_.end()) return it->second;
    if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
    return 0;
}

}  // namespace Packs
