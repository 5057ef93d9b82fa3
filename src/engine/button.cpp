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
    // A click may take this button's node away: the engine is looked up first.
    Engine* engine = GetEngine();
    onClick.Raise();
    if (engine) engine->OnButtonClick.Raise();
}

std::unique_ptr<Component> Button::Clone() const {
    auto copy = std::make_unique<Button>();
    copy->interactable_ = interactable_;
    copy->SetEnabled(Enabled());
    return copy;
}

}  // namespace Packs
