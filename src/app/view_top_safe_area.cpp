/*
 * Measures the band above the safe area once at start, saves its height and fits the optional bar
 * to it.
 */
#include "app/view_top_safe_area.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/rect_transform.h"

namespace Packs {

// For a height of 800 and a safe area from 30 up to 760 the band is 800 - 760 + 4 = 44.
float ViewTopSafeArea::TopBandHeight(float displayHeight, const Rect& safeArea) {
    return std::max(0.0f, displayHeight - (safeArea.y + safeArea.height) + 4);
}

void ViewTopSafeArea::Start() {
    Engine* engine = GetEngine();
    if (engine == nullptr) return;
    const ScreenInfo& screen = engine->GetScreen();
    const float h = TopBandHeight(screen.size.y, screen.safeArea);
    height_.SetValue(h);
    if (imgTopBar_ == nullptr) return;
    if (auto* rect = imgTopBar_->GetNode().GetComponent<RectTransform>()) {
        rect->SetHeight(h);
        rect->SetAnchoredPosition({0, -h / 2});
    }
    imgTopBar_->SetColor(color_);
}

}  // namespace Packs
