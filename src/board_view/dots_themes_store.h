#pragma once
// DotsThemesStore: a plain table of dot pictures and colours: either the one round picture for every
// index (isDotThemeDefault) or a picture per index; indexes are clamped to the lists.

#include <algorithm>
#include <string>
#include <vector>

#include "core/color.h"

namespace GameComponents {

class DotsThemesStore {
  public:
    std::string dotDefault = "circle";
    bool isDotThemeDefault = true;
    std::vector<std::string> dots;
    std::vector<Packs::Color> colors;

    const std::string& sprite(int index) const {
        if (isDotThemeDefault || dots.empty()) return dotDefault;
        return dots[Clamp(index, dots.size())];
    }
    Packs::Color color(int index) const {
        if (colors.empty()) return Packs::Color::White();
        return colors[Clamp(index, colors.size())];
    }

  private:
    static std::size_t Clamp(int index, std::size_t count) {
        return static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(count) - 1));
    }
};

}  // namespace GameComponents
