#pragma once
// RectTransform: the rectangle of a UI node inside its parent's rectangle.
//   anchorMin/anchorMax  where the corners attach in the parent rect (0 … 1 each axis)
//   pivot                the point of the rect at the node's origin (0 … 1)
//   sizeDelta            size minus the anchored span (equals the size when the anchors meet)
//   anchoredPosition     the pivot's offset from the anchor reference point; it is the node's
//                        local position seen relative to the anchors, so moving the node moves it
// The parent rect is the parent's RectTransform rect (a zero rect at its origin without one).
// When a rect changes size, its children keep their anchored positions and stretched children
// resize at once.

#include "core/vector2.h"
#include "engine/component.h"
#include "engine/rect.h"

namespace Packs {

class RectTransform : public Cloneable<RectTransform> {
  public:
    Vector2 AnchorMin() const { return anchorMin_; }
    Vector2 AnchorMax() const { return anchorMax_; }
    Vector2 Pivot() const { return pivot_; }
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 v) { SetAnchors(v, anchorMax_); }
    void SetAnchorMax(Vector2 v) { SetAnchors(anchorMin_, v); }
    // Keeps the anchored position.
    void SetAnchors(Vector2 min, Vector2 max);
    // Keeps the anchored position (the rect moves around the node's origin).
    void SetPivot(Vector2 pivot);
    void SetSizeDelta(Vector2 size);
    // Sets the final size on both axes whatever the anchors.
    void SetSize(Vector2 size);
    void SetWidth(float width) { SetSize({width, Size().y}); }
    void SetHeight(float height) { SetSize({Size().x, height}); }
    // Anchors 0 … 1 and zero size delta: fills the parent.
    void Stretch();

    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);

    Vector2 Size() const;
    // The rect in the node's local space (its origin at the pivot).
    Rect GetRect() const;
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 out[4]) const;
    // The world-space bounding rectangle.
    Rect WorldRect() const;

    RectTransform* ParentRect() const;
    // Catches up after the node moved to another parent; the engine calls it every frame.
    void Refresh();

  private:
    Rect ParentRectNow() const;
    Vector2 AnchorReference(const Rect& parent) const;
    void Sync() const;
    void OnParentRectChanged();
    void NotifyChildren();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    mutable const Node* cachedParent_ = nullptr;
    mutable bool cacheValid_ = false;
    mutable Rect parentCache_;
};

}  // namespace Packs
