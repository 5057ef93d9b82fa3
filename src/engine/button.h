#pragma once
// Button: raises onClick when clicked while interactable, and forwards the pointer down and
// up of its node. Other components on the same node (press effects, sounds) receive the same
// pointer events through their own handler interfaces.

#include "core/event.h"
#include "engine/component.h"
#include "engine/i_pointer_click_handler.h"
#include "engine/i_pointer_down_handler.h"
#include "engine/i_pointer_up_handler.h"

namespace Packs {

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
  public:
    Button() = default;
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;

    // Raises onClick as a click would (when interactable).
    void Click();

    Event<> onClick;
    Event<const PointerEventData&> onPointerDown;
    Event<const PointerEventData&> onPointerUp;

    // Copies settings; the copy starts with no subscribers.
    std::unique_ptr<Component> Clone() const override;

  private:
    bool interactable_ = true;
};

}  // namespace Packs
