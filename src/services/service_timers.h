#pragma once
// ServiceTimers: the timed steps of the services (request queue, retries, short delays) as actions
// due at a time of the service clock. Update(), called once per frame on the main thread, runs every
// action that is due, earliest first (equal times in the order they were scheduled). An action
// scheduled while Update runs is first considered on the next Update, even with no delay.
//
//   auto id = timers.After(4.0, [this] { Retry(); });
//   timers.Cancel(id);

#include <cstdint>
#include <functional>
#include <vector>

#include "services/i_service_clock.h"

namespace Packs {

class ServiceTimers {
  public:
    using TimerId = std::uint64_t;
    using Action = std::function<void()>;

    explicit ServiceTimers(const IServiceClock& clock) : clock_(clock) {}
    ServiceTimers(const ServiceTimers&) = delete;
    ServiceTimers& operator=(const ServiceTimers&) = delete;

    // Runs the action once `seconds` after now (negative counts as 0). `owner` groups timers for
    // CancelOwner.
    TimerId After(double seconds, Action action, const void* owner = nullptr);
    void Cancel(TimerId id);
    void CancelOwner(const void* owner);

    // Runs the due actions; returns how many ran.
    std::size_t Update();

    std::size_t Pending() const { return timers_.size(); }
    std::size_t PendingFor(const void* owner) const;
    const IServiceClock& Clock() const { return clock_; }

  private:
    struct Timer {
        TimerId id;
        double due;
        const void* owner;
        Action action;
    };
    const IServiceClock& clock_;
    std::vector<Timer> timers_;
    TimerId nextId_ = 0;
};

}  // namespace Packs
