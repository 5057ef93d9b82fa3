#pragma once
// ThemeItemBuilder: builds the tiles of the themes screen (hidden templates the pages' pools copy):
// a rounded tile that is a button, a preview area, a name label, the mark of the current choice (an
// accent ring with a corner badge) and the plain frame shown otherwise. The preview of each kind:
//   dots        a 3 x 3 board with three joined pairs of dots (ring, letter or number as the theme's
//               kind draws them)
//   border      a 3 x 3 board whose cell edges are the colour
//   background  the background's colour, or its gradient in bands

#include <string>

#include "board_view/background_picture.h"
#include "board_view/dot_theme.h"
#include "core/color.h"
#include "engine/node.h"
#include "ui_kit/ui_builder.h"

namespace GameComponents {

class ThemeItemBuilder {
  public:
    static constexpr float kTileWidth = 270;
    static constexpr float kTileHeight = 280;
    static constexpr float kPreviewSize = 176;
    static constexpr int kGradientBands = 12;

    enum class Kind { Dots, Border, Background };

    // The tile's nodes under `node` (which gets a rect, a panel and a button).
    static void BuildTile(Packs::Node& node, Kind kind, const Packs::UiStyle& style);
    static void PaintDots(Packs::Node& tile, const DotTheme& theme, const Packs::UiStyle& style);
    static void PaintBorder(Packs::Node& tile, Packs::Color color, const Packs::UiStyle& style);
    // A missing picture shows `defaultColor`.
    static void PaintBackground(Packs::Node& tile, const BackgroundPicture* picture,
                                Packs::Color defaultColor);
    static void SetName(Packs::Node& tile, const std::string& name);
};

}  // namespace GameComponents
