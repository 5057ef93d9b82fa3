#pragma once
// StrokeFont: the letter and number labels of the dots, drawn as rounded strokes instead of font
// pictures. Glyphs cover A-Z and 0-9 on a 4 x 6 design grid; a label is centred on (0, 0) and is
// `height` units high.

#include <string_view>
#include <vector>

#include "board_view/mesh_data.h"
#include "core/vector2.h"

namespace GameComponents {

class StrokeFont {
  public:
    // The strokes of one character in design units (x 0 … 4, y 0 … 6); empty for a character
    // without a glyph.
    static const std::vector<std::vector<Packs::Vector2>>& Glyph(char c);
    // Appends the label's strokes to mesh; characters without a glyph leave a gap.
    static void AddText(MeshData& mesh, std::string_view text, float height, float strokeWidth);
    // Width of the label in units at that height.
    static float TextWidth(std::string_view text, float height);
};

}  // namespace GameComponents
