#pragma once
// ThemeParams: the switches a dot theme turns on or off when the player picks it (borders on dots
// and lines, letter or number labels, the neon ring).

#include <optional>

#include "board_view/dot_theme.h"

namespace GameComponents {

struct ThemeParams {
    static constexpr int notUseNeonBorderIndex = -1;

    bool isEnableBorderDot = false;
    bool isEnableBorderLine = false;
    bool isEnableLetter = false;
    bool isEnableNumber = false;
    int IndexNeonBorderDot = notUseNeonBorderIndex;

    bool operator==(const ThemeParams&) const = default;

    // The switches of a theme kind; a missing theme turns everything off. Nothing for SmallLine,
    // which changes no switch and is not stored as the current theme.
    static std::optional<ThemeParams> ForTheme(const DotTheme* theme);
};

}  // namespace GameComponents
