#pragma once
// ColorDotPooler: dots keyed by position only. Positions are compared after rounding both
// coordinates to the nearest integer, halves to the even neighbour.

#include "board_view/color_dot_view.h"
#include "board_view/node_pool.h"
#include "engine/component.h"

namespace GameComponents {

class ColorDotPooler : public Packs::Component {
  public:
    NodePool<ColorDotView> colorDotViewTemplate;

    ColorDotView* ShowDot(Packs::Color color, Packs::Vector2 position);
    void HideDot(Packs::Vector2 position);
    // The first shown dot at the (integer) position, or nullptr.
    ColorDotView* GetCell(Packs::Vector2 position) const;
    void HideAll() { colorDotViewTemplate.InActiveAll(); }

    // Rounds half to even, as the position keys are compared.
    static Packs::Vector2 RoundKey(Packs::Vector2 position);
};

}  // namespace GameComponents
