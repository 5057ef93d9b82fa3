/*
 * Runs one star's twinkle from its own clock and moves the star while it is too faint to be seen.
 */
#include "screens/star_effect.h"

#include <cmath>

namespace Packs {

void StarEffect::Setup(float widthParentValue, float heightParentValue, float sizeChild) {
    // The panel size must be stored before SetRandomPos, which reads it.
    widthParent = widthParentValue;
    heightParent = heightParentValue;
    rectTF_.SetSize({sizeChild, sizeChild});
    animTime_ = 0;
    SetRandomPos();
}

void StarEffect::SetRandomPos() {
    const float signX = random_() < 0.5f ? -1.0f : 1.0f;
    const float signY = random_() < 0.5f ? -1.0f : 1.0f;
    // A width of 50 gives an x from -20 to 20.
    const float x = random_() * widthParent * 0.8f * 0.5f * signX;
    const float y = random_() * heightParent * 0.8f * 0.5f * signY;
    rectTF_.SetAnchoredPosition({x, y});
    timeSetRandomPos = 0;
}

void StarEffect::Update(float deltaTime) {
    // The looping twinkle.
    animTime_ += deltaTime;
    const float phase = std::fmod(animTime_, period) / period;
    const float s = std::sin(phase * 3.14159265f);
    // The square makes a smooth pulse: 0.5 at a quarter of the period, 1 at half.
    const float v = s * s;
    img_.SetAlpha(v);
    Vector3 scale = GetNode().LocalScale();
    scale.x = v;
    GetNode().SetLocalScale(scale);

    timeSetRandomPos += deltaTime;
    // The 0.3 s wait stops repeated jumps within one dark spell.
    if (img_.GetColor().a <= 0.03f && GetNode().LocalScale().x <= 0.02f && timeSetRandomPos >= 0.3f)
        SetRandomPos();
}

}  // namespace Packs
