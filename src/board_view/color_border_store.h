#pragma once
// ColorBorderStore: the colours the player can choose for the board's cell edges.

#include <algorithm>
#include <vector>

#include "core/color.h"

namespace GameComponents {

class ColorBorderStore {
  public:
    std::vector<Packs::Color> colors;

    // The colour at the index clamped to the list (white for an empty list).
    Packs::Color GetColor(int index) const {
        if (colors.empty()) return Packs::Color::White();
        return colors[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(colors.size()) - 1))];
    }
    int countTheme() const { return static_cast<int>(colors.size()); }
};

}  // namespace GameComponents
