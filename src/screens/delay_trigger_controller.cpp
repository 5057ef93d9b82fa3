/*
 * Turns trigger events into one cancellable delayed task. The subscriptions exist between OnEnable
 * and OnDisable, and the task handle is what a newer trigger, a close or a disable uses to stop
 * the wait.
 */
#include "screens/delay_trigger_controller.h"

namespace Packs {

// Copies the event pointer but neither the subscriptions nor the pending task.
std::unique_ptr<Component> DelayTriggerController::Clone() const {
    return std::unique_ptr<Component>(new DelayTriggerController(*this));
}

void DelayTriggerController::OnEnable() {
    if (triggerEvent == nullptr) return;
    triggerSubscription_ =
        triggerEvent->delayTriggerEvent.Scoped([this](float delay, DelayTriggerEvent::Callback callback) {
            OnDelayTrigger(delay, std::move(callback));
        });
    closeSubscription_ = triggerEvent->CloseTriggerEvent.Scoped([this] { OnCloseTrigger(); });
}

void DelayTriggerController::OnDisable() {
    triggerSubscription_.Reset();
    closeSubscription_.Reset();
    // The component's tasks stop with it; forget the handle too.
    triggerAfterDelayCoroutine.Stop();
    triggerAfterDelayCoroutine.Reset();
}

void DelayTriggerController::OnDelayTrigger(float delay, DelayTriggerEvent::Callback callback) {
    // Stopped before the handle is overwritten, since the old task could not be reached through it
    // afterwards.
    triggerAfterDelayCoroutine.Stop();
    triggerAfterDelayCoroutine = StartTask(TriggerAfterDelay(delay, std::move(callback)));
}

void DelayTriggerController::OnCloseTrigger() {
    triggerAfterDelayCoroutine.Stop();
    triggerAfterDelayCoroutine.Reset();
}

// The callback is taken by value, so the coroutine keeps its own copy during the wait.
Task DelayTriggerController::TriggerAfterDelay(float delay, DelayTriggerEvent::Callback callback) {
    co_await Seconds(delay);
    if (callback) callback();
}

}  // namespace Packs
