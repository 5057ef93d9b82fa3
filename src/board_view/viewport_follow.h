#pragma once
// ViewportFollow: moves its target to the world point (0, 0.5, 0) (the top of a square board), in
// the target's parent space plus an offset, on the axes it applies, when enabled and whenever its
// viewport object changes.

#include "board_view/viewport_instance_object.h"
#include "core/event.h"
#include "engine/camera.h"
#include "engine/component.h"

namespace GameComponents {

class ViewportFollow : public Packs::Component {
  public:
    ViewportInstanceObject* instanceObject = nullptr;
    Packs::Camera* targetCamera = nullptr;
    Packs::Node* targetTransform = nullptr;
    bool applyX = false;
    bool applyY = true;
    bool applyZ = false;
    Packs::Vector3 offsetLocalPosition;

    void Follow();

  protected:
    void OnEnable() override;
    void OnDisable() override { subscription_.Reset(); }

  private:
    Packs::Subscription subscription_;
};

}  // namespace GameComponents
