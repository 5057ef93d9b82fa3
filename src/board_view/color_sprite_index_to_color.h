#pragma once
// ColorSpriteIndexToColor: a receiver of a dot's colour index that raises, in order, the dot
// picture, the picture's tint, the dot colour and the ring colour.

#include <string>

#include "board_view/color_store.h"
#include "core/event.h"
#include "engine/component.h"

namespace GameComponents {

class ColorSpriteIndexToColor : public Packs::Component {
  public:
    explicit ColorSpriteIndexToColor(const ColorStore& colorStore_) : colorStore(&colorStore_) {}

    Packs::Event<const std::string&> actionSetSprite;
    Packs::Event<Packs::Color> actionSetColorSprite;
    Packs::Event<Packs::Color> actionSetColor;
    Packs::Event<Packs::Color> actionSetColorBorder;

    void SetIndex(int colorIndex) {
        actionSetSprite.Raise(colorStore->GetDotSprite(colorIndex));
        actionSetColorSprite.Raise(colorStore->GetColorDotSprite(colorIndex));
        actionSetColor.Raise(colorStore->GetColor(colorIndex));
        actionSetColorBorder.Raise(colorStore->GetColorBorderDot(colorIndex));
    }

  private:
    // Set by the constructor; the required ones are never null.
    const ColorStore* colorStore;
};

}  // namespace GameComponents
