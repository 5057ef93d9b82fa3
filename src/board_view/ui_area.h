#pragma once
// UIArea: the UI area of the scene; registers itself in its shared slot while enabled.

#include "board_view/ui_area_instance.h"
#include "engine/component.h"

namespace GameComponents {

class UIArea : public Packs::Component {
  public:
    UIAreaInstance* uiAreaInstance = nullptr;
    Packs::Camera* camera_ = nullptr;
    Packs::RectTransform* canvasRectTF = nullptr;

  protected:
    void OnEnable() override {
        if (uiAreaInstance) uiAreaInstance->Instance = this;
    }
};

}  // namespace GameComponents
