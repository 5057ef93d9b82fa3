#pragma once
// IAnalyticsDependencyCheck: whether the analytics and remote-configuration services can run here;
// the answer may come from any thread.

#include <functional>
#include <string>

namespace Packs {

struct AnalyticsDependencyStatus {
    bool available = false;
    std::string text;  // the reason when not available
};

class IAnalyticsDependencyCheck {
  public:
    virtual ~IAnalyticsDependencyCheck() = default;
    virtual void CheckAndFixDependencies(std::function<void(AnalyticsDependencyStatus)> done) = 0;
};

// The desktop's services are our own files and web requests: always available.
class LocalAnalyticsDependencyCheck : public IAnalyticsDependencyCheck {
  public:
    void CheckAndFixDependencies(std::function<void(AnalyticsDependencyStatus)> done) override {
        if (done) done({true, "Available"});
    }
};

}  // namespace Packs
