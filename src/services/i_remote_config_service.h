#pragma once
// IRemoteConfigService: the remote configuration source under RemoteConfig: defaults, a fetch that
// ignores any cached copy, activation of the fetched values, the known keys and their integer
// values, and what happened to the last fetch. Completions run on the main thread.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/date_time.h"

namespace Packs {

enum class FetchOutcome { Completed, Faulted, Canceled };
enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Unknown, Throttled, Error };

struct RemoteConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Unknown;
    DateTime throttledEndTime;
    DateTime fetchTime;
};

class IRemoteConfigService {
  public:
    using Defaults = std::map<std::string, std::int64_t>;

    virtual ~IRemoteConfigService() = default;
    virtual void SetDefaults(const Defaults& defaults, std::function<void()> done) = 0;
    virtual void FetchAsync(std::function<void(FetchOutcome)> done) = 0;
    // done(true) when fetched values became the active ones.
    virtual void ActivateAsync(std::function<void(bool)> done) = 0;
    // Every key with an active or a default value, sorted.
    virtual std::vector<std::string> Keys() const = 0;
    // The active value, else the default, else 0.
    virtual std::int64_t GetLongValue(const std::string& key) const = 0;
    virtual RemoteConfigInfo Info() const = 0;
};

}  // namespace Packs
