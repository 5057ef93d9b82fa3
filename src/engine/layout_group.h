#pragma once
// LayoutGroup: places the active children of its node (those with a RectTransform). The engine
// applies every running layout group once per frame before drawing, parents before children;
// ApplyLayout may also be called at once. Children are given top-left anchors; padding is in
// the node's units.

#include "engine/component.h"

namespace Packs {

class RectTransform;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
  public:
    Padding GetPadding() const { return padding_; }
    void SetPadding(Padding padding) { padding_ = padding; }
    // Grow or shrink this node's height to hold its children (a content size fitter).
    bool FitHeight() const { return fitHeight_; }
    void SetFitHeight(bool on) { fitHeight_ = on; }

    virtual void ApplyLayout() = 0;

  protected:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup&) = default;
    // Puts a child's rect with its top-left corner at (x, -y) from the parent's top-left.
    static void Place(RectTransform& child, float x, float y, float width, float height);

    Padding padding_;
    bool fitHeight_ = false;
};

}  // namespace Packs
