#pragma once
// ButtonTemplateHelper: puts shared press effects (ButtonTemplateElement) on a button. Its pointer
// down, up and click go to every element's operation of the same name, passing this helper; when
// the helper's node is disabled, every element's OnViewDisable runs.

#include <vector>

#include "engine/button.h"
#include "engine/component.h"
#include "engine/i_pointer_click_handler.h"
#include "engine/i_pointer_down_handler.h"
#include "engine/i_pointer_up_handler.h"
#include "ui_kit/button_template_element.h"

namespace Packs {

class ButtonTemplateHelper : public Component,
                             public IPointerDownHandler,
                             public IPointerUpHandler,
                             public IPointerClickHandler {
  public:
    ButtonTemplateHelper() = default;

    // Shared effects, in the order they run.
    std::vector<ButtonTemplateElement*> elements;

    // The button control on the same node, looked up on first use (nullptr without one).
    Button* Selectable();
    // True without a control, else the control's flag; setting it sets the control's flag.
    bool Interactable();
    void SetInteractable(bool interactable);

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;
    void TriggerOnPointDown();
    void TriggerOnPointUp();
    void TriggerOnPointClick();

    std::unique_ptr<Component> Clone() const override;

  protected:
    void OnDisable() override;

    ButtonTemplateHelper(const ButtonTemplateHelper& other) : Component(other), elements(other.elements) {}

  private:
    Button* selectable_ = nullptr;
    bool lookedUp_ = false;
};

}  // namespace Packs
