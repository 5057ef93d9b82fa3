#pragma once
// DotTheme: one dot theme of the catalogue. It maps a colour index to a colour and a dot picture.
// Pictures are named procedural shapes (see DotPicture): "circle" is the round dot tinted per
// colour; themes with three or more pictures of their own show those untinted.

#include <string>
#include <vector>

#include "board_view/dot_theme_type.h"
#include "core/color.h"

namespace GameComponents {

class DotTheme {
  public:
    std::string displayName;  // shown in the theme list
    std::string thumbnail;    // picture shown in the theme list
    DotThemeType dotThemeType = DotThemeType::NoneBorder0;
    std::vector<Packs::Color> colors;
    std::vector<std::string> dots;
    std::string dotDefault = "circle";
    Packs::Color colorBorder = Packs::Color::White();
    bool isColorBorderLeftWithWhite = false;

    // colors[index], the index clamped to the list; white for a theme without colours.
    Packs::Color color(int index) const;
    // True when the theme has fewer than three pictures of its own.
    bool isDefaultCircleDot() const { return dots.size() < 3; }
    // dotDefault for round-dot themes, else dots[index] clamped.
    const std::string& GetDotSprite(int index) const;
};

}  // namespace GameComponents
