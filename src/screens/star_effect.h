#pragma once
// StarEffect: one twinkling star of a panel. Its looping animation swells and fades the star
// (alpha and horizontal scale from 0 up to 1 and back, once per `period`); between two cycles,
// while it is invisible, the star jumps to a new random place within 80 % of the panel.

#include <functional>

#include "core/vector2.h"
#include "engine/component.h"
#include "engine/image.h"
#include "engine/rect_transform.h"

namespace Packs {

class StarEffect : public Component {
  public:
    // A number in 0 ... 1 (tests give their own).
    using Random = std::function<float()>;

    StarEffect(RectTransform& rectTF, Image& img, Random random)
        : rectTF_(rectTF), img_(img), random_(std::move(random)) {}

    float widthParent = 50;
    float heightParent = 50;
    float period = 1.2f;
    float timeSetRandomPos = 0;

    void Setup(float widthParentValue, float heightParentValue, float sizeChild);
    // Moves the star to a random place and restarts its timer.
    void SetRandomPos();

  protected:
    void Update(float deltaTime) override;

  private:
    RectTransform& rectTF_;
    Image& img_;
    Random random_;
    float animTime_ = 0;  // the looping animation's clock
};

}  // namespace Packs
