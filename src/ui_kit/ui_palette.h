#pragma once
// UiPalette: reads the screens' palette, type sizes and spacings from scene data
// (assets/config/ui.json) into a UiStyle, once at start:
//
//   { "colors": { "text": "#FFFFFF", "panel": "#161A26F5", ... },
//     "sizes":  { "cornerRadius": 24, "titleSize": 80, ... } }
//
// Every entry is optional; an unreadable or malformed entry keeps the default and logs a line.

#include <string>
#include <string_view>

#include "ui_kit/ui_builder.h"

namespace Packs {

class UiPalette {
  public:
    // Fills `style` from the text; false (with a logged error) when it is not a palette at all.
    static bool Parse(std::string_view text, UiStyle& style);
    // Reads a palette file; the defaults when it cannot be read.
    static UiStyle LoadFile(const std::string& path);
};

}  // namespace Packs
