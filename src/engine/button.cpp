#include "engine/button.h"

#include "engine/engine.h"

namespace Packs {

void Button::OnPointerDown(const PointerEventData& data) {
    if (interactable_) onPointerDown.Raise(data);
}

void Button::OnPointerUp(const PointerEventData& data) {
    if (interactable_) onPointerUp.Raise(data);
}

void Button::OnPointerClick(const PointerEventData& /*data*/) {
    Click();
}

void Button::Click() {
    if (!interactable_ || !IsActiveAndEnabled()) return;
    onClick.Raise();
    if (Engine* engine = GetEngine()) engine->OnButtonClick.Raise();
}

std::unique_ptr<Component> Button::Clone() const {
    auto copy = std::make_unique<Button>();
    copy->interactable_ = interactable_;
    copy->SetEnabled(Enabled());
    return copy;
}

}  // namespace Packs
