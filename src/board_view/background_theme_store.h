#pragma once
// BackgroundThemeStore: the board backgrounds the player can choose from.

#include <algorithm>
#include <vector>

#include "board_view/background_picture.h"

namespace GameComponents {

class BackgroundThemeStore {
  public:
    std::vector<BackgroundPicture> sprites;

    // The background at the index clamped to the list; nullptr for an empty list.
    const BackgroundPicture* GetBackgroundSprite(int index) const {
        if (sprites.empty()) return nullptr;
        return &sprites[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(sprites.size()) - 1))];
    }
    int countTheme() const { return static_cast<int>(sprites.size()); }
};

}  // namespace GameComponents
