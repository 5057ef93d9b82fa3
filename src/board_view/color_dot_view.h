#pragma once
// ColorDotView: a dot keyed by its position and shown in a given colour (a pooled object).

#include "core/color.h"
#include "core/event.h"
#include "engine/animator.h"
#include "engine/component.h"

namespace GameComponents {

class ColorDotView : public Packs::Component {
  public:
    Packs::Event<Packs::Color> actionSetColor;
    Packs::Animator* anim = nullptr;  // optional

    // Places the dot at (x, y, 0), raises its colour and activates it.
    virtual void Setup(Packs::Vector2 localPosition, Packs::Color color);
    void Vibrate() {
        if (anim) anim->SetTrigger("Vibrate");
    }
};

}  // namespace GameComponents
