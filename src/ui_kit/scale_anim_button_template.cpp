#include "ui_kit/scale_anim_button_template.h"

#include "engine/engine.h"
#include "ui_kit/button_template_helper.h"

namespace Packs {

void ScaleAnimButtonTemplate::OnPointerDown(ButtonTemplateHelper& helper) {
    if (!helper.Interactable()) return;
    coZoom_ = helper.StartTask(Zoom(helper));
    zoomStarted_ = true;
}

void ScaleAnimButtonTemplate::OnPointerUp(ButtonTemplateHelper& helper) {
    if (!resetWhenPointerUp) return;
    if (zoomStarted_) coZoom_.Stop();
    if (defaultScale_) helper.GetNode().SetLocalScale(*defaultScale_);
}

void ScaleAnimButtonTemplate::OnViewDisable(ButtonTemplateHelper& helper) {
    if (defaultScale_) helper.GetNode().SetLocalScale(*defaultScale_);
}

Task ScaleAnimButtonTemplate::Zoom(ButtonTemplateHelper& helper) {
    Node& button = helper.GetNode();
    if (!defaultScale_) defaultScale_ = button.LocalScale();
    const float last = curve.LastKeyTime();
    float t = 0;
    while (t < last) {
        button.SetLocalScale(*defaultScale_ * curve.Evaluate(t));
        co_await NextFrame();
        Engine* engine = helper.GetEngine();
        t += engine != nullptr ? static_cast<float>(engine->Clock().deltaTime()) : last;
    }
    button.SetLocalScale(*defaultScale_ * curve.Evaluate(last));
}

}  // namespace Packs
