#pragma once
// ColorIndexToColor: a receiver of a dot's colour index that raises the dot colour, then the ring
// colour.

#include "board_view/color_store.h"
#include "core/event.h"
#include "engine/component.h"

namespace GameComponents {

class ColorIndexToColor : public Packs::Component {
  public:
    const ColorStore* colorStore = nullptr;
    Packs::Event<Packs::Color> actionSetColor;
    Packs::Event<Packs::Color> actionSetColorBorder;

    void SetIndex(int colorIndex) {
        if (!colorStore) return;
        actionSetColor.Raise(colorStore->GetColor(colorIndex));
        actionSetColorBorder.Raise(colorStore->GetColorBorderDot(colorIndex));
    }
};

}  // namespace GameComponents
