/*
 * Shows one pooled toast and hides it by a timed task.
 */
#include "app/toast_message_view.h"

namespace Packs {

Text* ToastMessageView::TextView() const {
    return GetNode().GetComponentInChildren<Text>(true);
}

void ToastMessageView::Setup(const std::string& message) {
    if (Text* text = TextView()) text->SetText(message);
    Active();
    // A reused view may still have a hide pending, which would cut the new message short.
    hiding_.Stop();
    if (IsActiveAndEnabled()) hiding_ = StartTask(HideLater());
}

Task ToastMessageView::HideLater() {
    co_await Seconds(showTime);
    Inactive();
}

}  // namespace Packs
