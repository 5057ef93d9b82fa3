#pragma once
// SafeAreaView: fits a full-screen rectangle to the device's safe area (on the desktop the whole
// window). Applied when enabled, when the screen is resized and on RefreshSafeAreaView, and only
// when the safe area's size changed by more than 0.01 (a move alone is not applied).

#include "core/event.h"
#include "core/vector2.h"
#include "engine/component.h"
#include "engine/rect_transform.h"

namespace Packs {

class SafeAreaView : public Component {
  public:
    explicit SafeAreaView(RectTransform& rect) : rect_(rect) {}

    void RefreshSafeAreaView();
    Vector2 LastSafeSize() const { return lastSafeSize_; }

  protected:
    void OnEnable() override;
    void OnDisable() override { resized_.Reset(); }

  private:
    RectTransform& rect_;
    Vector2 lastSafeSize_{0, 0};
    Subscription resized_;
};

}  // namespace Packs
