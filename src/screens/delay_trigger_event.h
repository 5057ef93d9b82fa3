#pragma once
// DelayTriggerEvent: the shared object through which any component asks for a callback after a delay.
// The DelayTriggerController that listens to it runs at most one pending callback: a new trigger
// replaces the pending one, and CloseTrigger drops it.

#include <functional>

#include "core/event.h"

namespace Packs {

class DelayTriggerEvent {
  public:
    using Callback = std::function<void()>;

    Event<float, Callback> delayTriggerEvent;
    Event<> CloseTriggerEvent;

    void DelayTrigger(float delay, Callback eventAct) { delayTriggerEvent.Raise(delay, std::move(eventAct)); }
    void CloseTrigger() { CloseTriggerEvent.Raise(); }
};

}  // namespace Packs
