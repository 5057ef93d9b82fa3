#pragma once
// AnalyticsInitialization: checks at start that the analytics services can run, then raises
// onInitialized on the main thread (the scene hangs AnalyticController::Setup and
// RemoteConfig::Init on it). A failed check logs an error and raises nothing.

#include <memory>

#include "core/event.h"
#include "core/main_thread_dispatcher.h"
#include "services/i_analytics_dependency_check.h"

namespace Packs {

class AnalyticsInitialization {
  public:
    AnalyticsInitialization(IAnalyticsDependencyCheck& check, MainThreadDispatcher& dispatcher)
        : check_(check), dispatcher_(dispatcher) {}

    Event<> onInitialized;
    void Start();

  private:
    IAnalyticsDependencyCheck& check_;
    MainThreadDispatcher& dispatcher_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace Packs
