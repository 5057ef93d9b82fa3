#pragma once
// ViewportInstance: publishes where its target sits on screen (the camera's viewport point of the
// target's position) when enabled and whenever the screen changes size.

#include "board_view/viewport_instance_object.h"
#include "engine/camera.h"
#include "engine/component.h"

namespace GameComponents {

class ViewportInstance : public Packs::Component {
  public:
    Packs::Camera* targetCamera = nullptr;
    Packs::Node* targetTransform = nullptr;
    ViewportInstanceObject* viewportInstanceObject = nullptr;

    void Publish();

  protected:
    void OnEnable() override { Publish(); }
    void LateUpdate(float) override;

  private:
    Packs::Vector2 lastPixels_;
};

}  // namespace GameComponents
