#pragma once
// FingerTouchTrigger: relays the input's global finger notifications (down, every frame's update,
// up) as its own three events, every finger alike. The board controller's touch handlers listen to
// them.

#include "core/event.h"
#include "engine/component.h"
#include "engine/finger.h"
#include "engine/input.h"

namespace GameComponents {

class FingerTouchTrigger : public Packs::Component {
  public:
    // Listens to `input`, or to the engine's input when it is null (optional).
    explicit FingerTouchTrigger(Packs::Input* input_ = nullptr) : input(input_) {}

    Packs::Event<const Packs::Finger&> onFingerDown;
    Packs::Event<const Packs::Finger&> onFingerUpdate;
    Packs::Event<const Packs::Finger&> onFingerUp;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Packs::Input* input;  // optional
    Packs::Subscription down_, update_, up_;
};

}  // namespace GameComponents
