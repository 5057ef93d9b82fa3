/*
 * Shows and hides a popup's node, running its hooks, events and callbacks around an optional scale
 * animation of bgPopup. An animated close keeps the node active until the tween completes, so
 * Showing() stays true meanwhile and Open() returns early.
 */
#include "ui_kit/popup.h"

#include "engine/engine.h"
#include "engine/tweens.h"

namespace Packs {

Popup::Popup(const Popup& other)
    : Component(other),
      onOpen(other.onOpen),
      onClose(other.onClose),
      bgPopup(other.bgPopup),
      hasAnimOpenPopup(other.hasAnimOpenPopup),
      hasAnimClosePopup(other.hasAnimClosePopup),
      timeAnimOpenClosePopup(other.timeAnimOpenClosePopup) {}

void Popup::OnCloned(const CloneMap& map) {
    bgPopup = map.Map(bgPopup);
}

bool Popup::Showing() const {
    return GetNode().ActiveSelf();
}

void Popup::CancelPanelTweens() {
    if (bgPopup == nullptr) return;
    if (Engine* engine = GetEngine()) engine->GetTweens().Cancel(bgPopup);
}

void Popup::Open() {
    if (Showing()) return;
    Node& node = GetNode();
    node.SetAsLastSibling();
    node.SetActive(true);
    if (bgPopup != nullptr) {
        Engine* engine = GetEngine();
        if (hasAnimOpenPopup && engine != nullptr) {
            engine->GetTweens().Cancel(bgPopup);
            bgPopup->SetLocalScale(0.0f);
            engine->GetTweens()
                .Scale(*bgPopup, {1, 1, 1}, timeAnimOpenClosePopup)
                .SetEase(Ease::OutBack)
                .OnComplete([this] { EventOnOpen.Raise(); });
        } else {
            bgPopup->SetLocalScale(1.0f);
            EventOnOpen.Raise();
        }
    }
    // These do not wait for the animation: they run before EventOnOpen when the panel animates and
    // after it when it does not.
    OnOpen();
    onOpen.Invoke();
}

void Popup::Close() {
    if (!Showing()) return;
    Engine* engine = GetEngine();
    if (bgPopup != nullptr && hasAnimClosePopup && engine != nullptr) {
        // A second Close() during the animation replaces the running tween, so the full duration
        // starts again.
        engine->GetTweens().Cancel(bgPopup);
        engine->GetTweens()
            .Scale(*bgPopup, {0, 0, 0}, timeAnimOpenClosePopup)
            .SetEase(Ease::InBack)
            .OnComplete([this] { FinishClose(); });
        return;
    }
    FinishClose();
}

// OnClose and EventOnClose run while the node is still active, so a listener asking Showing() gets
// true; onClose runs once it is hidden.
void Popup::FinishClose() {
    OnClose();
    EventOnClose.Raise();
    GetNode().SetActive(false);
    onClose.Invoke();
}

void Popup::CloseNoAnim() {
    if (!Showing()) return;
    // A close animation still running would otherwise finish this close a second time.
    CancelPanelTweens();
    OnClose();
    GetNode().SetActive(false);
    onClose.Invoke();
}

}  // namespace Packs
