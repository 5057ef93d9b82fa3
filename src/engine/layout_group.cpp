/*
 * Converts layout coordinates, which run down from the top left, into a child's anchored position.
 */
#include "engine/layout_group.h"

#include "engine/rect_transform.h"

namespace Packs {

void LayoutGroup::Place(RectTransform& child, float x, float y, float width, float height) {
    if (!(child.AnchorMin() == Vector2{0, 1}) || !(child.AnchorMax() == Vector2{0, 1}))
        child.SetAnchors({0, 1}, {0, 1});
    if (!(child.SizeDelta() == Vector2{width, height})) child.SetSizeDelta({width, height});
    const Vector2 pivot = child.Pivot();
    // The pivot is what gets positioned: a 100 by 40 child at (10, 20) with a centred pivot lands
    // at (60, -40).
    child.SetAnchoredPosition({x + pivot.x * width, -y - (1 - pivot.y) * height});
}

}  // namespace Packs
