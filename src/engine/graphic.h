#pragma once
// Graphic: a UI draw component filling its node's RectTransform. With raycastTarget it takes
// pointer hits (see UiEventSystem).

#include "engine/drawable.h"
#include "engine/rect.h"

namespace Packs {

class RectTransform;

class Graphic : public Drawable {
  public:
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }
    RectTransform& Rect() const;
    // The world point lies inside this graphic's rect.
    bool ContainsWorldPoint(Vector2 world) const;

  protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;
    void Awake() override { Rect(); }

    bool raycastTarget_ = true;
};

}  // namespace Packs
