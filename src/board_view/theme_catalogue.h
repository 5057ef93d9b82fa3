#pragma once
// ThemeCatalogue: the dot themes, board border colours and backgrounds the player can choose from,
// read from scene data (assets/config/themes.json):
//
//   {
//     "dotThemes": [ { "dotThemeType": "NoneBorder0", "displayName": "Classic", "thumnail": "circle",
//                      "colors": ["#E53935", ...], "dots": [], "dotDefault": "circle",
//                      "colorBorder": "#FFFFFF", "isColorBorderLeftWithWhite": false }, ... ],
//     "borderColors": ["#3A4060", ...],
//     "backgrounds": [ { "name": "Night", "color": "#101422" },
//                      { "name": "Dusk", "top": "#1B2345", "bottom": "#3A1E40" }, ... ]
//   }
//
// Bad entries are skipped with a logged line; a catalogue that cannot be read at all is empty.

#include <string>
#include <string_view>
#include <vector>

#include "board_view/background_picture.h"
#include "board_view/dot_theme.h"

namespace GameComponents {

class ThemeCatalogue {
  public:
    std::vector<DotTheme> dotThemes;
    std::vector<Packs::Color> borderColors;
    std::vector<BackgroundPicture> backgrounds;

    // Parses the catalogue text; false (with a logged error) when it is not a catalogue at all.
    bool Parse(std::string_view text);
    // Reads and parses a catalogue file.
    bool LoadFile(const std::string& path);
};

}  // namespace GameComponents
