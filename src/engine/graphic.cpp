/*
 * Gives a drawable its node's rectangle, adding a RectTransform if none exists, and tests hits in
 * the node's local space with all four edges counted as inside.
 */
#include "engine/graphic.h"

#include "engine/rect_transform.h"

namespace Packs {

RectTransform& Graphic::Rect() const {
    auto* rt = GetNode().GetComponent<RectTransform>();
    if (rt == nullptr) rt = &GetNode().AddComponent<RectTransform>();
    return *rt;
}

bool Graphic::ContainsWorldPoint(Vector2 world) const {
    const Vector3 local = GetNode().InverseTransformPoint({world.x, world.y, 0});
    const Packs::Rect r = Rect().GetRect();
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

}  // namespace Packs
