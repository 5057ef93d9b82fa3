#pragma once
// SwitchView: an on/off switch showing a persisted bool. A click (when the control is interactable)
// inverts the bool and raises switchDoneEvent; every change of the bool, from here or elsewhere,
// slides the knob and blends its colour towards the new value over totalTimeAnimSwitch. A change
// during an animation restarts it from the end colours and positions of the new direction.

#include "core/color.h"
#include "core/event.h"
#include "core/vector2.h"
#include "data_manager/saved_data_bool_object.h"
#include "engine/component.h"
#include "engine/i_pointer_click_handler.h"
#include "engine/image.h"
#include "engine/task.h"
#include "ui_kit/scene_callback.h"

namespace Packs {

class SwitchView : public Component, public IPointerClickHandler {
  public:
    struct Deps {
        SavedDataBoolObject& boolObject;  // the value shown and flipped
        // The moving knob; its anchored position goes from PosLeft (off) to PosRight (on).
        Image& dotSwitch;
    };
    explicit SwitchView(const Deps& deps) : boolObject(&deps.boolObject), dotSwitch(&deps.dotSwitch) {}

    SceneCallback<> switchDoneEvent;
    Vector2 PosLeft;
    Vector2 PosRight;
    Color bgColorOff = Color::FromHex(0x9AA0A6);
    Color bgColorOn = Color::FromHex(0x34C759);
    float totalTimeAnimSwitch = 0.25f;

    // The value the view shows (or is animating to).
    bool isCurrentValue = false;
    TaskHandle currentCoroutine;

    // Inverts the bool without the interactable test; logs "Switch!".
    void TriggerSwitch();
    void OnPointerClick(const PointerEventData& data) override;
    // The interactable flag of the button control on this node (true without one).
    bool IsInteractable() const;

    std::unique_ptr<Component> Clone() const override;
    void OnCloned(const CloneMap& map) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

    SwitchView(const SwitchView& other);

  private:
    void UpdateView();
    void ShowAt(float k);  // 0 = off, 1 = on
    Task AnimSwitch(bool toOn);

    Subscription changeSubscription_;

  private:
    // Set by the constructor; never null.
    SavedDataBoolObject* boolObject;
    Image* dotSwitch;
};

}  // namespace Packs
