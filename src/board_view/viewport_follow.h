#pragma once
// ViewportFollow: moves its target to the world point (0, 0.5, 0) (the top of a square board), in
// the target's parent space plus an offset, on the axes it applies, when enabled and whenever its
// viewport object changes.

#include "board_view/viewport_instance_object.h"
#include "core/event.h"
#include "engine/component.h"
#include "engine/node.h"

namespace GameComponents {

class ViewportFollow : public Packs::Component {
  public:
    struct Deps {
        ViewportInstanceObject& instanceObject;
        Packs::Node& targetTransform;
    };
    explicit ViewportFollow(const Deps& deps)
        : instanceObject(&deps.instanceObject), targetTransform(&deps.targetTransform) {}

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

  private:
    // Set by the constructor; never null.
    ViewportInstanceObject* instanceObject;
    Packs::Node* targetTransform;
};

}  // namespace GameComponents
