/*
 * Turns the screen position of a bar into a reserved band at one window edge. OnEnable subscribes
 * to the engine's layout event and measures once; each later layout calls Measure, which updates
 * the same reservation. OnDisable drops both the subscription and the reservation.
 */
#include "engine/screen_area_reserver.h"

#include <algorithm>

#include "engine/canvas.h"
#include "engine/engine.h"
#include "engine/rect_transform.h"

namespace Packs {

void ScreenAreaReserver::SetAreas(ScreenAreas* areas, ScreenEdge edge) {
    const bool running = IsActiveAndEnabled();
    // The old band must be freed in the old ScreenAreas before the pointer changes; OnEnable then
    // reserves in the new one.
    if (running) OnDisable();
    areas_ = areas;
    edge_ = edge;
    if (running) OnEnable();
}

void ScreenAreaReserver::OnEnable() {
    Engine* engine = GetEngine();
    if (areas_ == nullptr || engine == nullptr) return;
    laidOut_ = engine->OnUiLaidOut.Scoped([this] { Measure(); });
    Measure();
}

void ScreenAreaReserver::OnDisable() {
    laidOut_.Reset();
    reservation_.Reset();
    reserved_ = 0;
}

void ScreenAreaReserver::Measure() {
    Engine* engine = GetEngine();
    auto* rect = GetNode().GetComponent<RectTransform>();
    Canvas* canvas = GetNode().GetComponentInParent<Canvas>();
    if (areas_ == nullptr || engine == nullptr || rect == nullptr || canvas == nullptr) return;
    Vector3 corners[4];
    rect->GetWorldCorners(corners);
    Vector2 low = canvas->WorldToScreen(corners[0]), high = low;
    // Takes the extremes of all four corners, so a rotated rectangle is covered too.
    for (const Vector3& corner : corners) {
        const Vector2 p = canvas->WorldToScreen(corner);
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    const Vector2 screen = engine->GetScreen().size;
    float band = 0;
    // Screen y grows upwards here: in a window 1000 high, a top bar whose lower side is at y = 880
    // gives a band of 120, and a bottom bar whose upper side is at 90 gives 90.
    switch (edge_) {
        case ScreenEdge::Top:
            band = screen.y - low.y;
            break;
        case ScreenEdge::Bottom:
            band = high.y;
            break;
        case ScreenEdge::Left:
            band = high.x;
            break;
        case ScreenEdge::Right:
            band = screen.x - low.x;
            break;
    }
    const float limit = (edge_ == ScreenEdge::Top || edge_ == ScreenEdge::Bottom) ? screen.y : screen.x;
    band = std::clamp(band, 0.0f, limit);
    reserved_ = band;
    if (reservation_.Active()) {
        reservation_.Set(band);
    } else {
        reservation_ = areas_->Reserve(edge_, band);
    }
}

}  // namespace Packs
