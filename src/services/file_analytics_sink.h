#pragma once
// FileAnalyticsSink: the desktop's analytics. Each event or user property becomes one JSON line
// ({"time", "device", "event", "params"} or {"time", "device", "property", "value"}) appended to a
// file in the data folder; when the file would pass maxFileBytes it is moved to "<file>.1"
// (replacing the older one) and a new file starts. While sending is switched on, lines are also
// collected and posted in batches of batchSize to the intake address as one JSON array of the
// line objects (the score service's POST /events); a failed post keeps its lines for the next one
// (at most maxPendingLines, oldest dropped; at most kMaxPostLines go in one post). Switched off, nothing is
// collected or posted. Nothing is recorded about the player beyond the device id (a random id, see
// NewDeviceId).

#include <functional>
#include <string>
#include <vector>

#include "engine/i_http.h"
#include "engine/i_prefs.h"
#include "services/i_analytics_sink.h"
#include "services/i_service_clock.h"

namespace Packs {

class FileAnalyticsSink : public IAnalyticsSink {
  public:
    // The most events the intake takes in one post.
    static constexpr std::size_t kMaxPostLines = 1000;

    struct Options {
        std::string filePath;
        std::size_t maxFileBytes = 1024 * 1024;
        std::string intakeUrl;  // http or https; empty: never posted
        std::size_t batchSize = 20;
        std::size_t maxPendingLines = 500;  // capped at kMaxPostLines
        double timeoutSeconds = 10;
    };

    // http may be null (no posting). sendingEnabled is read at every event (the settings switch);
    // null means off.
    FileAnalyticsSink(Options options, std::string deviceId, const IServiceClock& clock, IHttp* http,
                      std::function<bool()> sendingEnabled);

    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
    void SetUserProperty(const std::string& key, const std::string& value) override;
    std::string AppOpenEventName() const override { return "app_open"; }

    // Posts the collected lines now (when sending is on and no post is running).
    void Flush();
    std::size_t PendingLines() const { return pending_.size(); }
    bool PostRunning() const { return posting_; }

    // The device id kept in the preferences under `key`, made once from random bits (32 hex digits).
    static std::string DeviceId(IPrefs& prefs, const std::string& key = "AnalyticsDeviceId");

  private:
    void Write(const std::string& line);
    bool SendingOn() const { return sendingEnabled_ && sendingEnabled_(); }

    Options options_;
    std::string deviceId_;
    const IServiceClock& clock_;
    IHttp* http_;
    std::function<bool()> sendingEnabled_;
    std::vector<std::string> pending_;
    bool posting_ = false;
    bool warnedWrite_ = false;
    bool intakeAllowed_ = false;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace Packs
