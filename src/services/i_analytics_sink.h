#pragma once
// IAnalyticsSink: where AnalyticController sends events and user properties. A parameter holds a
// text or an integer.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Packs {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t> value;
};

class IAnalyticsSink {
  public:
    virtual ~IAnalyticsSink() = default;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void SetUserProperty(const std::string& key, const std::string& value) = 0;
    // The name of the sink's own app-open event.
    virtual std::string AppOpenEventName() const = 0;
};

}  // namespace Packs
