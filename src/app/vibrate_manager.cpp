/*
 * Ties the manager to the shared event object and mirrors the saved switch into isVibrateOn_.
 */
#include "app/vibrate_manager.h"

namespace Packs {

void VibrateManager::Init() {
    AbstractVibrateManager::Init();
    deps_.vibrateManagerEvent.Register(this);
    subscription_ = deps_.vibrateOnSwitch.OnDataObjectChanged.Scoped(
        [this]() { isVibrateOn_ = deps_.vibrateOnSwitch.Value(); });
    isVibrateOn_ = deps_.vibrateOnSwitch.Value();
}

void VibrateManager::OnDestroy() {
    subscription_.Reset();
    // Withdraws only its own registration, so a manager registered later stays in place.
    if (deps_.vibrateManagerEvent.VibrateManager() == this) deps_.vibrateManagerEvent.Register(nullptr);
}

}  // namespace Packs
