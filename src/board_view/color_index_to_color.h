#pragma once
// ColorIndexToColor: a receiver of a dot's colour index that raises the dot colour, then the ring
// colour.

#include "board_view/color_store.h"
#include "core/event.h"
#include "engine/component.h"

namespace GameComponents {

class ColorIndexToColor : public Packs::Component {
  public:
    explicit ColorIndexToColor(const ColorStore& colorStore_) : colorStore(&colorStore_) {}

    Packs::Event<Packs::Color> actionSetColor;
    Packs::Event<Packs::Color> actionSetColorBorder;

    void SetIndex(int colorIndex) {
        actionSetColor.Raise(colorStore->GetColor(colorIndex));
        actionSetColorBorder.Raise(colorStore->GetColorBorderDot(colorIndex));
    }

  private:
    // Set by the constructor; the required ones are never null.
    const ColorStore* colorStore;
};

}  // namespace GameComponents
