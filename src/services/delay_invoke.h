#pragma once
// DelayInvoke: raises `action` `delay` seconds after each TriggerShow(); several may be pending.
// StopInvoke() drops every pending one.

#include "core/event.h"
#include "services/service_timers.h"

namespace Packs {

class DelayInvoke {
  public:
    explicit DelayInvoke(ServiceTimers& timers, float delay = 0) : delay(delay), timers_(timers) {}
    ~DelayInvoke() { StopInvoke(); }
    DelayInvoke(const DelayInvoke&) = delete;
    DelayInvoke& operator=(const DelayInvoke&) = delete;

    float delay;
    Event<> action;

    void TriggerShow() {
        timers_.After(
            delay, [this] { action.Raise(); }, this);
    }
    void StopInvoke() { timers_.CancelOwner(this); }
    std::size_t Pending() const { return timers_.PendingFor(this); }

  private:
    ServiceTimers& timers_;
};

}  // namespace Packs
