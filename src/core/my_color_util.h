#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/color.h"

namespace Packs {

struct MyColorUtil {
    // "#RRGGBB" of the channels clamped to 0 … 1, times 255, truncated.
    static std::string ToRGBHex(const Color& color);
    // Parses "#RRGGBB" or "#RRGGBBAA" (the '#' is optional); nothing for anything else.
    static std::optional<Color> FromRGBHex(std::string_view text);
};

}  // namespace Packs
