#pragma once
// ButtonTemplateElement: a press effect shared by many buttons (a click sound, a zoom). The
// ButtonTemplateHelper on each button forwards its pointer events here, passing itself.

namespace Packs {

class ButtonTemplateHelper;

class ButtonTemplateElement {
  public:
    virtual ~ButtonTemplateElement() = default;
    virtual void OnPointerDown(ButtonTemplateHelper& helper) = 0;
    virtual void OnPointerUp(ButtonTemplateHelper& helper) = 0;
    virtual void OnPointerClick(ButtonTemplateHelper& helper) = 0;
    virtual void OnViewDisable(ButtonTemplateHelper& helper) = 0;
};

}  // namespace Packs
