/*
 * Converts the safe area into anchors that are fractions of the screen, and remembers the applied
 * size to skip repeats.
 */
#include "app/safe_area_view.h"

#include <cmath>

#include "engine/engine.h"

namespace Packs {

void SafeAreaView::OnEnable() {
    if (Engine* engine = GetEngine())
        resized_ = engine->OnScreenResized.Scoped([this](Vector2) { RefreshSafeAreaView(); });
    RefreshSafeAreaView();
}

void SafeAreaView::RefreshSafeAreaView() {
    Engine* engine = GetEngine();
    if (engine == nullptr) return;
    const ScreenInfo& screen = engine->GetScreen();
    const Rect safe = screen.safeArea;
    // Besides avoiding a division by zero, leaving here keeps lastSafeSize_ unchanged, so a later
    // valid size is still applied.
    if (screen.size.x <= 0 || screen.size.y <= 0) return;
    const float dx = safe.width - lastSafeSize_.x;
    const float dy = safe.height - lastSafeSize_.y;
    if (std::sqrt(dx * dx + dy * dy) <= 0.01f) return;
    // On a screen 2000 high, a safe area at y 100 and 1800 high gives vertical anchors 0.05 and
    // 0.95.
    rect_.SetAnchors({safe.x / screen.size.x, safe.y / screen.size.y},
                     {(safe.x + safe.width) / screen.size.x, (safe.y + safe.height) / screen.size.y});
    lastSafeSize_ = {safe.width, safe.height};
}

}  // namespace Packs
