#include "ui_kit/scale_anim_button_template.h"

#include "engine/engine.h"
#include "ui_kit/button_template_helper.h"

namespace Packs {

void ScaleAnimButtonTemplate::OnPointerDown(ButtonTemplateHelper& helper) {
    if (!helper.Interactable()) return;
    _coZoom = helper.StartTask(Zoom(helper));
    zoomStarted_ = true;
}

void ScaleAnimButtonTemplate::OnPointerUp(ButtonTemplateHelper& helper) {
    if (!resetWhenPointerUp) return;
    if (zoomStarted_) _coZoom.Stop();
    if (_defaultScale) helper.GetNode().SetLocalScale(*_defaultScale);
}

void ScaleAnimButtonTemplate::OnViewDisable(ButtonTemplateHelper& helper) {
    if (_defaultScale) helper.GetNode().SetLocalScale(*_defaultScale);
}

Task ScaleAnimButtonTemplate::Zoom(ButtonTemplateHelper& helper) {
    Node& button = helper.GetNode();
    if (!_defaultScale) _defaultScale = button.LocalScale();
    const float last = curve.LastKeyTime();
    float t = 0;
    while (t < last) {
        button.SetLocalScale(*_defaultScale * curve.Evaluate(t));
        co_await NextFrame();
        Engine* engine = helper.GetEngine();
        t += engine != nullptr ? static_cast<float>(engine->Clock().deltaTime()) : last;
    }
    button.SetLocalScale(*_defaultScale * curve.Evaluate(last));
}

}  // namespace Packs
