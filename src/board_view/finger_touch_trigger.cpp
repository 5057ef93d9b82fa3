/*
 * While enabled, passes the finger events of one input source on to the component's own three
 * events; the scoped subscriptions taken in OnEnable are dropped in OnDisable.
 */
#include "board_view/finger_touch_trigger.h"

#include "core/log.h"
#include "engine/engine.h"

namespace GameComponents {

void FingerTouchTrigger::OnEnable() {
    Packs::Input* source = input;
    if (!source && GetEngine()) source = &GetEngine()->GetInput();
    if (!source) {
        Packs::Log::Warning("Finger Touch Trigger Has No Input");
        return;
    }
    // The handlers capture this, so the subscriptions must not outlive the component.
    down_ = source->OnFingerDown.Scoped([this](const Packs::Finger& f) { onFingerDown.Raise(f); });
    update_ = source->OnFingerUpdate.Scoped([this](const Packs::Finger& f) { onFingerUpdate.Raise(f); });
    up_ = source->OnFingerUp.Scoped([this](const Packs::Finger& f) { onFingerUp.Raise(f); });
}

void FingerTouchTrigger::OnDisable() {
    down_.Reset();
    update_.Reset();
    up_.Reset();
}

}  // namespace GameComponents
