/*
 * Carries remote integers into persisted values through a chain of callbacks: Init sets defaults,
 * then fetches, OnFetched activates on success, and Apply writes the differences. Each step starts
 * from the callback of the one before, so defaults are registered before the fetch begins. The
 * callbacks capture this object directly, so it has to outlive a fetch in progress.
 */
#include "services/remote_config.h"

#include "core/log.h"

namespace Packs {

// Returns pointers into listConfigData, so adding or removing entries makes an earlier result
// invalid. An entry with an empty key for this platform is left out.
std::vector<const ConfigData*> RemoteConfig::ListConfigDataCorrect() const {
    std::vector<const ConfigData*> list;
    for (const ConfigData& data : listConfigData) {
        if (!data.key(platform_).empty()) list.push_back(&data);
    }
    return list;
}

void RemoteConfig::Init() {
    IRemoteConfigService::Defaults defaults;
    for (const ConfigData* data : ListConfigDataCorrect()) {
        defaults[data->key(platform_)] = data->savedObject().Value();
    }
    service_.SetDefaults(defaults, [this] {
        Log::Info("Fetching data...");
        service_.FetchAsync([this](FetchOutcome outcome) { OnFetched(outcome); });
    });
}

// The outcome is only logged; what happens next depends on the status that the service itself
// reports.
void RemoteConfig::OnFetched(FetchOutcome outcome) {
    switch (outcome) {
        case FetchOutcome::Canceled:
            Log::Info("Fetch canceled.");
            break;
        case FetchOutcome::Faulted:
            Log::Info("Fetch encountered an error.");
            break;
        case FetchOutcome::Completed:
            Log::Info("Fetch completed successfully!");
            break;
    }
    const RemoteConfigInfo info = service_.Info();
    switch (info.lastFetchStatus) {
        case LastFetchStatus::Success:
            // The activation flag is ignored, so Apply runs whether it is true or false.
            service_.ActivateAsync([this](bool) {
                Log::Info("Remote data loaded and ready (last fetch time {0}).", service_.Info().fetchTime);
                Apply();
            });
            break;
        case LastFetchStatus::Pending:
            Log::Info("Latest Fetch call still pending.");
            break;
        case LastFetchStatus::Failure:
            if (info.lastFetchFailureReason == FetchFailureReason::Throttled) {
                Log::Info("Fetch throttled until {0}", info.throttledEndTime);
            } else if (info.lastFetchFailureReason == FetchFailureReason::Error) {
                Log::Info("Fetch failed for unknown reason");
            }
            break;
    }
}

void RemoteConfig::Apply() {
    const auto entries = ListConfigDataCorrect();
    // Two entries may share a key, and both are then updated. A remote 4294967301 (2^32 + 5) is
    // kept as 5.
    for (const std::string& key : service_.Keys()) {
        // Read as 64 bits, kept as the low 32 bits.
        const auto value = static_cast<std::int32_t>(
            static_cast<std::uint32_t>(static_cast<std::uint64_t>(service_.GetLongValue(key))));
        for (const ConfigData* data : entries) {
            if (data->key(platform_) != key) continue;
            // Skipping equal values avoids a needless SetValue and log line.
            if (data->savedObject().Value() == value) continue;
            data->savedObject().SetValue(value);
            Log::Info("Update Changed: {0}=>{1}", data->savedObject().DataKey(), value);
        }
    }
}

}  // namespace Packs
