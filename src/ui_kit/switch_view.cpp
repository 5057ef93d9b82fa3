#include "ui_kit/switch_view.h"

#include <algorithm>

#include "core/log.h"
#include "engine/button.h"
#include "engine/engine.h"
#include "engine/rect_transform.h"

namespace Packs {

namespace {

Color Lerp(Color a, Color b, float k) {
    return {a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k, a.a + (b.a - a.a) * k};
}

}  // namespace

SwitchView::SwitchView(const SwitchView& other)
    : Component(other),
      switchDoneEvent(other.switchDoneEvent),
      PosLeft(other.PosLeft),
      PosRight(other.PosRight),
      bgColorOff(other.bgColorOff),
      bgColorOn(other.bgColorOn),
      totalTimeAnimSwitch(other.totalTimeAnimSwitch),
      boolObject(other.boolObject),
      dotSwitch(other.dotSwitch) {}

std::unique_ptr<Component> SwitchView::Clone() const {
    return std::unique_ptr<Component>(new SwitchView(*this));
}

void SwitchView::OnCloned(const CloneMap& map) {
    dotSwitch = map.Map(dotSwitch);
}

void SwitchView::OnEnable() {
    changeSubscription_ = boolObject->OnDataChanged.Scoped([this](bool) { UpdateView(); });
    isCurrentValue = boolObject->Value();
    UpdateView();
}

void SwitchView::OnDisable() {
    changeSubscription_.Reset();
    currentCoroutine.Reset();
}

bool SwitchView::IsInteractable() const {
    const Button* control = GetNode().GetComponent<Button>();
    return control == nullptr || control->Interactable();
}

void SwitchView::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable()) return;
    boolObject->InvertValue();
    switchDoneEvent.Invoke();
}

void SwitchView::TriggerSwitch() {
    Log::Info("Switch!");
    boolObject->InvertValue();
    switchDoneEvent.Invoke();
}

void SwitchView::ShowAt(float k) {
    dotSwitch->SetColor(Lerp(bgColorOff, bgColorOn, k));
    const Vector2 position = PosLeft + (PosRight - PosLeft) * k;
    if (auto* rect = dotSwitch->GetNode().GetComponent<RectTransform>()) {
        rect->SetAnchoredPosition(position);
    } else {
        const Vector3 local = dotSwitch->GetNode().LocalPosition();
        dotSwitch->GetNode().SetLocalPosition({position.x, position.y, local.z});
    }
}

void SwitchView::UpdateView() {
    const bool value = boolObject->Value();
    if (value == isCurrentValue) {
        ShowAt(value ? 1.0f : 0.0f);
        return;
    }
    currentCoroutine.Stop();
    // Towards off when the shown value was on, else towards on.
    currentCoroutine = StartTask(AnimSwitch(!isCurrentValue));
    isCurrentValue = value;
}

Task SwitchView::AnimSwitch(bool toOn) {
    float elapsed = 0;
    while (elapsed <= totalTimeAnimSwitch) {
        Engine* engine = GetEngine();
        elapsed += engine != nullptr ? static_cast<float>(engine->Clock().deltaTime()) : totalTimeAnimSwitch;
        const float k =
            totalTimeAnimSwitch > 0 ? std::clamp(elapsed / totalTimeAnimSwitch, 0.0f, 1.0f) : 1.0f;
        ShowAt(toOn ? k : 1.0f - k);
        co_await NextFrame();
    }
    currentCoroutine.Reset();
}

}  // namespace Packs
