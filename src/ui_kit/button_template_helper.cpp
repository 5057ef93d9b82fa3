/*
 * Passes pointer and disable events of one button on to the shared effects in elements, and reads
 * or sets the state of the Button control it finds on its own node.
 */
#include "ui_kit/button_template_helper.h"

namespace Packs {

std::unique_ptr<Component> ButtonTemplateHelper::Clone() const {
    // The copy constructor takes over only elements, so the clone looks up the Button of its own
    // node instead of keeping a pointer to the original's.
    return std::unique_ptr<Component>(new ButtonTemplateHelper(*this));
}

Button* ButtonTemplateHelper::Selectable() {
    // A separate flag lets a failed lookup be remembered too; a Button added to the node after the
    // first call is not noticed.
    if (!lookedUp_) {
        selectable_ = GetNode().GetComponent<Button>();
        lookedUp_ = true;
    }
    return selectable_;
}

bool ButtonTemplateHelper::Interactable() {
    Button* control = Selectable();
    return control == nullptr || control->Interactable();
}

void ButtonTemplateHelper::SetInteractable(bool interactable) {
    if (Button* control = Selectable()) control->SetInteractable(interactable);
}

void ButtonTemplateHelper::OnPointerDown(const PointerEventData&) {
    TriggerOnPointDown();
}
void ButtonTemplateHelper::OnPointerUp(const PointerEventData&) {
    TriggerOnPointUp();
}
void ButtonTemplateHelper::OnPointerClick(const PointerEventData&) {
    TriggerOnPointClick();
}

void ButtonTemplateHelper::TriggerOnPointDown() {
    // An effect must not add or remove entries of elements while this loop runs.
    for (ButtonTemplateElement* element : elements)
        if (element != nullptr) element->OnPointerDown(*this);
}

void ButtonTemplateHelper::TriggerOnPointUp() {
    for (ButtonTemplateElement* element : elements)
        if (element != nullptr) element->OnPointerUp(*this);
}

void ButtonTemplateHelper::TriggerOnPointClick() {
    for (ButtonTemplateElement* element : elements)
        if (element != nullptr) element->OnPointerClick(*this);
}

void ButtonTemplateHelper::OnDisable() {
    for (ButtonTemplateElement* element : elements)
        if (element != nullptr) element->OnViewDisable(*this);
}

}  // namespace Packs
