#pragma once
// ColorStore: the colour source of the board. Every view asks it for the colours and dot pictures
// of a colour index; it answers from the current dot theme and the border switches.

#include <string>

#include "board_view/dot_theme.h"
#include "core/color.h"
#include "data_manager/saved_data_bool_object.h"

namespace GameComponents {

class ColorStore {
  public:
    // The border switches the colours follow.
    struct Deps {
        Packs::SavedDataBoolObject& isEnableBorderLineDraw;
        Packs::SavedDataBoolObject& isEnableBorderDotDraw;
    };
    explicit ColorStore(const Deps& deps)
        : isEnableBorderLineDraw(&deps.isEnableBorderLineDraw),
          isEnableBorderDotDraw(&deps.isEnableBorderDotDraw) {}

    const DotTheme* dotTheme_ = nullptr;  // set by the theme loader

    void setDotTheme(const DotTheme* theme) { dotTheme_ = theme; }

    // The theme's colour of the index (white without a theme).
    Packs::Color GetColor(int index) const;
    // Line border: the theme's common border colour while line borders are on, else the line colour.
    Packs::Color GetColorBorder(int index) const;
    // Dot ring: white on neon, the common border colour while dot borders are on, else the dot colour;
    // picture themes always the dot colour.
    Packs::Color GetColorBorderDot(int index) const;
    // Tint of the dot picture: the colour for round-dot themes, white for picture themes.
    Packs::Color GetColorDotSprite(int index) const;
    const std::string& GetDotSprite(int index) const;

  private:
    // Set by the constructor; never null.
    Packs::SavedDataBoolObject* isEnableBorderLineDraw;
    Packs::SavedDataBoolObject* isEnableBorderDotDraw;
};

}  // namespace GameComponents
