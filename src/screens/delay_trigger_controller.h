#pragma once
// DelayTriggerController: serves a DelayTriggerEvent while enabled. A trigger stops the pending
// callback (if any) and schedules the new one after its delay, in game seconds; CloseTrigger stops
// the pending one. So at most one delayed callback is pending per controller.

#include <functional>

#include "core/event.h"
#include "engine/component.h"
#include "engine/task.h"
#include "screens/delay_trigger_event.h"

namespace Packs {

class DelayTriggerController : public Component {
  public:
    DelayTriggerController() = default;
    explicit DelayTriggerController(DelayTriggerEvent* event) : triggerEvent(event) {}

    DelayTriggerEvent* triggerEvent = nullptr;
    // The pending callback's task (not running when nothing is pending).
    TaskHandle triggerAfterDelayCoroutine;

    std::unique_ptr<Component> Clone() const override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

    DelayTriggerController(const DelayTriggerController& other)
        : Component(other), triggerEvent(other.triggerEvent) {}

  private:
    void OnDelayTrigger(float delay, DelayTriggerEvent::Callback callback);
    void OnCloseTrigger();
    Task TriggerAfterDelay(float delay, DelayTriggerEvent::Callback callback);

    Subscription triggerSubscription_;
    Subscription closeSubscription_;
};

}  // namespace Packs
