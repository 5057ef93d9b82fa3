#pragma once
// ScaleAnimButtonTemplate: zooms a pressed button along a scale-factor curve.
//
// On pointer down (when interactable) a zoom task starts on the button: the button's scale becomes
// defaultScale × curve(t) each frame until the curve's last key, then defaultScale × curve(last).
// The default scale is captured on the first press and held by this shared object, so every
// button sharing it shares that default, as does the running zoom task. On pointer up (with
// resetWhenPointerUp) the zoom stops and the default scale comes back; it also comes back when the
// button's view is disabled.

#include <optional>

#include "core/vector2.h"
#include "engine/task.h"
#include "ui_kit/animation_curve.h"
#include "ui_kit/button_template_element.h"

namespace Packs {

class ScaleAnimButtonTemplate : public ButtonTemplateElement {
  public:
    AnimationCurve curve;
    bool resetWhenPointerUp = true;

    void OnPointerDown(ButtonTemplateHelper& helper) override;
    void OnPointerUp(ButtonTemplateHelper& helper) override;
    void OnPointerClick(ButtonTemplateHelper&) override {}
    void OnViewDisable(ButtonTemplateHelper& helper) override;

    const std::optional<Vector3>& DefaultScale() const { return defaultScale_; }

  private:
    Task Zoom(ButtonTemplateHelper& helper);

    std::optional<Vector3> defaultScale_;
    TaskHandle coZoom_;
    bool zoomStarted_ = false;
};

}  // namespace Packs
