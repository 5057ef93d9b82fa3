#pragma once
// AnalyticController: the one gateway for analytics events and user properties. Every event is
// written to the debug log; it reaches the sink only after Setup() and only in release builds.
//
//   analytics.LogEvent("complete_level_3");
//   analytics.LogEvent("level", {{"pack", std::string("classic_1")}, {"index", 4}});

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "services/i_analytics_sink.h"
#include "services/i_service_clock.h"

namespace Packs {

enum class BuildKind { Development, Release };

class AnalyticController {
  public:
    AnalyticController(IAnalyticsSink* sink, BuildKind build, const IServiceClock& clock,
                       std::string appVersion)
        : sink_(sink), build_(build), clock_(clock), appVersion_(std::move(appVersion)) {}

    bool Initialized = false;
    // False in development builds, otherwise Initialized.
    bool EnableLog() const { return build_ != BuildKind::Development && Initialized; }

    void Setup();
    void LogEvent(const std::string& eventName);
    void LogEvent(const std::string& eventName,
                  const std::vector<std::pair<std::string, std::string>>& parameters);
    void LogEvent(const std::string& eventName,
                  const std::vector<std::pair<std::string, std::int64_t>>& parameters);
    void LogEvent(const std::string& eventName, const std::string& paramName, const std::string& paramValue);
    void LogEvent(const std::string& eventName, const std::string& paramName, std::int64_t paramValue);
    void SetUserProperty(const std::string& keyName, const std::string& property);

    void LogShare() { LogEvent("share"); }
    void LogOpenRateLink() { LogEvent("open_rate_link"); }
    void LogCompleteLevel(int levelIndex);
    void LogOpenMoreGame() { LogEvent("open_more_game"); }
    void LogSessionStart(int sessionCount, int day);
    void LogEventWinCount(int winCount);

    // The debug line of an event: "[Analytics] EventName:<name>", then with parameters " => " and
    // "(name, value)" per parameter, each followed by a line break.
    static std::string DebugLine(const std::string& eventName,
                                 const std::vector<AnalyticsParameter>& parameters);
    // Date and time as the invariant culture writes them: "MM/dd/yyyy HH:mm:ss".
    static std::string InvariantTime(const DateTime& time);

  private:
    void Send(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters);

    IAnalyticsSink* sink_;
    BuildKind build_;
    const IServiceClock& clock_;
    std::string appVersion_;
};

}  // namespace Packs
