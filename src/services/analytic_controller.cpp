/*
 * Turns game events into a readable log line and, when EnableLog() is true and a sink is set,
 * passes them on to that sink. The LogEvent overloads all end in Send, which does both steps;
 * SetUserProperty repeats them for properties. Setup marks the controller as initialized and sends
 * the app-open event.
 */
#include "services/analytic_controller.h"

#include <cstdio>

#include "core/log.h"

namespace Packs {

// Without parameters the line ends after the name. Event win with a = x and n = 3 gives
// "[Analytics] EventName:win => (a, x)", a line break, ", (n, 3)" and another line break.
std::string AnalyticController::DebugLine(const std::string& eventName,
                                          const std::vector<AnalyticsParameter>& parameters) {
    std::string line = "[Analytics] EventName:" + eventName;
    if (parameters.empty()) return line;
    line += " => ";
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (i > 0) line += ", ";
        const auto& p = parameters[i];
        line += "(" + p.name + ", ";
        if (const auto* text = std::get_if<std::string>(&p.value)) {
            line += *text;
        } else {
            // std::get throws if the value holds something other than a 64-bit integer here, so a
            // further alternative in AnalyticsParameter needs its own branch.
            line += std::to_string(std::get<std::int64_t>(p.value));
        }
        line += ")\n";
    }
    return line;
}

std::string AnalyticController::InvariantTime(const DateTime& t) {
    char buffer[32];
    // Month first, padded with zeros: day 5 of month 3 in year 2000 at 14:07:09 gives 03/05/2000
    // 14:07:09, which is 19 characters and fits the buffer.
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d %02d:%02d:%02d", t.Month(), t.Day(), t.Year(),
                  t.Hour(), t.Minute(), t.Second());
    return buffer;
}

void AnalyticController::Send(const std::string& eventName,
                              const std::vector<AnalyticsParameter>& parameters) {
    Log::Info("{0}", DebugLine(eventName, parameters));
    if (EnableLog() && sink_) sink_->LogEvent(eventName, parameters);
}

void AnalyticController::Setup() {
    Log::Info("AnalyticController Initializing!");
    Initialized = true;
    // Without a sink the event still needs a name for its log line.
    const std::string appOpen = sink_ ? sink_->AppOpenEventName() : std::string("app_open");
    LogEvent(appOpen, std::vector<std::pair<std::string, std::string>>{
                          {"local_time", InvariantTime(clock_.Now())}, {"app_version_name", appVersion_}});
    Log::Info("AnalyticController Initialized!");
}

void AnalyticController::LogEvent(const std::string& eventName) {
    Send(eventName, {});
}

void AnalyticController::LogEvent(const std::string& eventName,
                                  const std::vector<std::pair<std::string, std::string>>& parameters) {
    std::vector<AnalyticsParameter> list;
    for (const auto& [name, value] : parameters) list.push_back({name, value});
    Send(eventName, list);
}

void AnalyticController::LogEvent(const std::string& eventName,
                                  const std::vector<std::pair<std::string, std::int64_t>>& parameters) {
    std::vector<AnalyticsParameter> list;
    for (const auto& [name, value] : parameters) list.push_back({name, value});
    Send(eventName, list);
}

void AnalyticController::LogEvent(const std::string& eventName, const std::string& paramName,
                                  const std::string& paramValue) {
    Send(eventName, {{paramName, paramValue}});
}

void AnalyticController::LogEvent(const std::string& eventName, const std::string& paramName,
                                  std::int64_t paramValue) {
    Send(eventName, {{paramName, paramValue}});
}

void AnalyticController::SetUserProperty(const std::string& keyName, const std::string& property) {
    // The bracketed marks are for the log line only; the sink receives keyName unchanged.
    Log::Info("{0}", DebugLine("[SetProperty]", {{"[Property]" + keyName, property}}));
    if (EnableLog() && sink_) sink_->SetUserProperty(keyName, property);
}

void AnalyticController::LogCompleteLevel(int levelIndex) {
    LogEvent(Format("complete_level_{0}", levelIndex));
}

void AnalyticController::LogSessionStart(int sessionCount, int day) {
    // Session 3 on day 1 gives session_start_3_D1: the numbers are part of the event name, and no
    // parameters are sent.
    LogEvent(Format("session_start_{0}_D{1}", sessionCount, day));
}

void AnalyticController::LogEventWinCount(int winCount) {
    LogEvent(Format("winCount_{0}", winCount));
}

}  // namespace Packs
