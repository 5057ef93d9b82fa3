#pragma once
// LevelButtonColor: the colours of the level buttons, used in turn (button i takes colour i mod count).

#include <vector>

#include "core/color.h"

namespace GameComponents {

class LevelButtonColor {
  public:
    std::vector<Packs::Color> colors;

    // colors[index mod count]; white without colours.
    Packs::Color GetColor(int index) const {
        if (colors.empty()) return Packs::Color::White();
        const int n = static_cast<int>(colors.size());
        return colors[static_cast<std::size_t>(((index % n) + n) % n)];
    }
};

}  // namespace GameComponents
