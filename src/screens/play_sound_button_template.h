#pragma once
// PlaySoundButtonTemplate: plays the click sound (its scene callback) when an interactable button is
// pressed down.

#include "screens/button_template_element.h"
#include "screens/scene_callback.h"

namespace Packs {

class PlaySoundButtonTemplate : public ButtonTemplateElement {
  public:
    SceneCallback<> playSoundEvent;

    void OnPointerDown(ButtonTemplateHelper& helper) override;
    void OnPointerUp(ButtonTemplateHelper&) override {}
    void OnPointerClick(ButtonTemplateHelper&) override {}
    void OnViewDisable(ButtonTemplateHelper&) override {}
};

}  // namespace Packs
