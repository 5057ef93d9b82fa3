#pragma once
// ViewportInstanceObject: a shared viewport point (0 … 1 across the screen); setting it raises
// OnDataChanged.

#include "core/event.h"
#include "core/vector2.h"

namespace GameComponents {

class ViewportInstanceObject {
  public:
    Packs::Event<> OnDataChanged;

    Packs::Vector3 Viewport() const { return viewport_; }
    void SetViewport(Packs::Vector3 viewport) {
        viewport_ = viewport;
        OnDataChanged.Raise();
    }

  private:
    Packs::Vector3 viewport_;
};

}  // namespace GameComponents
