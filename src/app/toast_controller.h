#pragma once
// ToastController: while enabled, hands every message of the ToastEvent to the ToastView.

#include "app/toast_event.h"
#include "app/toast_view.h"
#include "engine/component.h"

namespace Packs {

class ToastController : public Component {
  public:
    ToastController(ToastEvent& toastEvent, ToastView& toastView)
        : toastEvent_(toastEvent), toastView_(toastView) {}

  protected:
    void OnEnable() override {
        subscription_ =
            toastEvent_.EventShowToast.Scoped([this](const std::string& m) { toastView_.ShowToast(m); });
    }
    void OnDisable() override { subscription_ = {}; }

  private:
    ToastEvent& toastEvent_;
    ToastView& toastView_;
    Subscription subscription_;
};

}  // namespace Packs
