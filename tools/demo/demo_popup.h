#pragma once
// DemoPopup: the demo's popup: a dimmed backdrop and a panel with a Close button ("Panel/Close").

#include <vector>

#include "core/event.h"
#include "core/log.h"
#include "engine/button.h"
#include "ui_kit/popup.h"

namespace Packs {

class DemoPopup : public Cloneable<DemoPopup, Popup> {
  public:
    DemoPopup() = default;
    DemoPopup(const DemoPopup& other) : Cloneable(other) {}

    void Init() override {
        subscriptions_.clear();
        if (Node* close = GetNode().Find("Panel/Close")) {
            if (auto* button = close->GetComponent<Button>()) {
                subscriptions_.push_back(button->onClick.Scoped([this] { Close(); }));
            }
        }
        subscriptions_.push_back(EventOnOpen.Scoped([] { Log::Info("Demo Popup Shown"); }));
        // Only Close raises it, once its animation ended (not the quiet close of a fresh copy).
        subscriptions_.push_back(EventOnClose.Scoped([] { Log::Info("Demo Popup Closed"); }));
    }
    void OnOpen() override { Log::Info("Demo Popup Opened"); }

  private:
    std::vector<Subscription> subscriptions_;
};

}  // namespace Packs
