#pragma once
// DotView: one page indicator dot, in the focus or the normal colour.

#include "core/color.h"
#include "core/event.h"
#include "engine/component.h"

namespace GameComponents {

class DotView : public Packs::Component {
  public:
    Packs::Event<Packs::Color> actionSetColor;
    Packs::Color colorFocus = Packs::Color::White();
    Packs::Color colorNormal{1, 1, 1, 0.35f};

    void SetStatus(bool focus) { actionSetColor.Raise(focus ? colorFocus : colorNormal); }
};

}  // namespace GameComponents
