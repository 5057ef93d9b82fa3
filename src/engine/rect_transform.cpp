/*
 * Keeps a UI rectangle attached to its parent by caching the parent's rect and shifting the node's
 * local position when the anchor reference point moves. The anchored position is not stored but
 * derived from the local position and that cache, so reads of position and size call Sync first.
 * Changes travel down the tree through NotifyChildren and OnParentRectChanged.
 */
#include "engine/rect_transform.h"

namespace Packs {

RectTransform* RectTransform::ParentRect() const {
    const Node* parent = GetNode().Parent();
    return parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::ParentRectNow() const {
    const RectTransform* p = ParentRect();
    return p != nullptr ? p->GetRect() : Rect{};
}

// The first call only records the parent and its rect and leaves the local position alone. With an
// unchanged parent it returns early without looking for a new parent size, which arrives through
// OnParentRectChanged. It is const because getters need it, hence the mutable cache.
void RectTransform::Sync() const {
    const Node* parent = GetNode().Parent();
    if (cacheValid_ && parent == cachedParent_) return;
    const Rect now = ParentRectNow();
    if (cacheValid_) {
        // Moved under another parent (or cloned): keep the anchored position.
        const Vector2 delta = AnchorReference(now) - AnchorReference(parentCache_);
        Node& node = const_cast<Node&>(GetNode());
        const Vector3 p = node.LocalPosition();
        node.SetLocalPosition({p.x + delta.x, p.y + delta.y, p.z});
    }
    cachedParent_ = parent;
    parentCache_ = now;
    cacheValid_ = true;
}

void RectTransform::Refresh() {
    // Must be read before Sync, which updates the cache and would make this test false.
    const bool moved = !cacheValid_ || cachedParent_ != GetNode().Parent();
    Sync();
    if (moved) NotifyChildren();
}

// The pivot picks a point between the two anchors, which is then scaled into the parent rect.
// Anchors 0.2 and 0.8 with pivot 0.5 give 0.5; in a parent from -50 with width 100 that is 0.
Vector2 RectTransform::AnchorReference(const Rect& parent) const {
    const Vector2 a{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
                    anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
    return {parent.x + parent.width * a.x, parent.y + parent.height * a.y};
}

Vector2 RectTransform::AnchoredPosition() const {
    Sync();
    const Vector3 p = GetNode().LocalPosition();
    const Vector2 ref = AnchorReference(parentCache_);
    return {p.x - ref.x, p.y - ref.y};
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    Sync();
    const Vector2 ref = AnchorReference(parentCache_);
    Vector3 p = GetNode().LocalPosition();
    p.x = ref.x + position.x;
    p.y = ref.y + position.y;
    GetNode().SetLocalPosition(p);
}

// The anchored span plus the delta: a parent width of 400, anchors 0.25 and 0.75 and a delta of 20
// give 200 + 20 = 220.
Vector2 RectTransform::Size() const {
    Sync();
    return {parentCache_.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
            parentCache_.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

Rect RectTransform::GetRect() const {
    const Vector2 s = Size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    // Read before the anchors change, because the value is derived from them. Writing it back
    // moves the node to suit the new reference point.
    const Vector2 ap = AnchoredPosition();
    anchorMin_ = min;
    anchorMax_ = max;
    SetAnchoredPosition(ap);
    NotifyChildren();
}

void RectTransform::SetPivot(Vector2 pivot) {
    const Vector2 ap = AnchoredPosition();
    pivot_ = pivot;
    SetAnchoredPosition(ap);
    // The pivot shifts the local rect even at the same size, so the children's reference points
    // move too.
    NotifyChildren();
}

void RectTransform::SetSizeDelta(Vector2 size) {
    sizeDelta_ = size;
    NotifyChildren();
}

// Solves Size for the delta: a width of 300 in a 400 wide parent with anchors 0 and 1 stores -100.
void RectTransform::SetSize(Vector2 size) {
    Sync();
    SetSizeDelta({size.x - parentCache_.width * (anchorMax_.x - anchorMin_.x),
                  size.y - parentCache_.height * (anchorMax_.y - anchorMin_.y)});
}

void RectTransform::Stretch() {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {0, 0};
    // Has to follow the anchor changes, since the reference point is computed from them.
    SetAnchoredPosition({0, 0});
    NotifyChildren();
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    const Rect r = GetRect();
    const Node& n = GetNode();
    out[0] = n.TransformPoint({r.xMin(), r.yMin(), 0});
    out[1] = n.TransformPoint({r.xMin(), r.yMax(), 0});
    out[2] = n.TransformPoint({r.xMax(), r.yMax(), 0});
    out[3] = n.TransformPoint({r.xMax(), r.yMin(), 0});
}

Rect RectTransform::WorldRect() const {
    Vector3 c[4];
    GetWorldCorners(c);
    // A transform can put any corner at an extreme, so all four are compared.
    Vector2 mn{c[0].x, c[0].y}, mx = mn;
    for (const auto& p : c) {
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    return Rect::MinMax(mn, mx);
}

void RectTransform::OnParentRectChanged() {
    if (!cacheValid_ || cachedParent_ != GetNode().Parent()) {
        Refresh();
        return;
    }
    const Rect now = ParentRectNow();
    if (now == parentCache_) return;
    // The old reference and size must be taken before the cache is replaced. With both anchors at
    // 1, a parent going from {-50, 100} to {-100, 200} in x and width moves the reference from 50
    // to 100, and the node by 50.
    const Vector2 oldRef = AnchorReference(parentCache_);
    const Vector2 oldSize = Size();
    parentCache_ = now;
    const Vector2 delta = AnchorReference(now) - oldRef;
    Vector3 p = GetNode().LocalPosition();
    GetNode().SetLocalPosition({p.x + delta.x, p.y + delta.y, p.z});
    // An unchanged size leaves the local rect as it was, so the update stops here for fixed-size
    // rects.
    if (!(Size() == oldSize)) NotifyChildren();
}

void RectTransform::NotifyChildren() {
    for (const auto& child : GetNode().Children())
        if (auto* rt = child->GetComponent<RectTransform>()) rt->OnParentRectChanged();
}

}  // namespace Packs
