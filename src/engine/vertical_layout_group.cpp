/*
 * Walks the children with a running y that starts at the top padding, gives each rect to Place and
 * can fit the group's own height to the result.
 */
#include "engine/vertical_layout_group.h"

#include "engine/rect_transform.h"

namespace Packs {

void VerticalLayoutGroup::ApplyLayout() {
    auto* self = GetNode().GetComponent<RectTransform>();
    if (self == nullptr) return;
    const float width = self->Size().x - padding_.left - padding_.right;
    float y = padding_.top;
    bool any = false;
    for (const auto& child : GetNode().Children()) {
        if (!child->ActiveSelf()) continue;
        auto* rt = child->GetComponent<RectTransform>();
        if (rt == nullptr) continue;
        if (any) y += spacing_;
        const Vector2 size = rt->Size();
        Place(*rt, padding_.left, y, expandWidth_ ? width : size.x, size.y);
        y += size.y;
        any = true;
    }
    // Padding 10, spacing 5 and heights 30 and 20 give 10 + 30 + 5 + 20 + 10 = 75.
    if (fitHeight_) self->SetHeight(y + padding_.bottom);
}

}  // namespace Packs
