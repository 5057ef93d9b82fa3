/*
 * Runs the dependency check and carries its answer over to the dispatcher before raising the event
 * or logging the error.
 */
#include "services/analytics_initialization.h"

#include "core/log.h"

namespace Packs {

void AnalyticsInitialization::Start() {
    Log::Info("Checking that the analytics services can run...");
    std::weak_ptr<int> weak = life_;
    MainThreadDispatcher* dispatcher = &dispatcher_;
    check_.CheckAndFixDependencies([this, weak, dispatcher](AnalyticsDependencyStatus status) {
        if (weak.expired()) return;
        dispatcher->Enqueue([this, weak, status] {
            // Checked again because the object may be destroyed between Enqueue and the moment the
            // dispatcher runs this.
            if (weak.expired()) return;
            if (status.available) {
                onInitialized.Raise();
            } else {
                Log::Error("Could not resolve all analytics dependencies: {0}", status.text);
            }
        });
    });
}

}  // namespace Packs
