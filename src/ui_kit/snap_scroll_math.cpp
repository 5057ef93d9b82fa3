#include "ui_kit/snap_scroll_math.h"

#include <algorithm>
#include <cmath>

#include "core/log.h"

namespace Packs::SnapScroll {

Vector2 SmoothVelocity(Vector2 velocity, Vector2 instantVelocity, float decelerationRate) {
    const float k = std::clamp(1.0f - decelerationRate, 0.0f, 1.0f);
    return velocity + (instantVelocity - velocity) * k;
}

Vector2 GetMovedDeltaByVelocity(Vector2 velocity, float decelerationRate, float step) {
    if (decelerationRate >= kMaxDecelerationRate) {
        Log::Error("DecelerationRate Need < 0.99f!");
        return {};
    }
    if (!(step > 0.0f)) return {};
    const float slowDown = std::pow(decelerationRate, step);
    Vector2 v = velocity;
    Vector2 d;
    // |v| shrinks by a constant factor below 1 each step (or turns NaN and ends the loop), so this ends.
    while (v.Length() > 1.0f) {
        d += v * step;
        v = v * slowDown;
    }
    return d;
}

Vector2 NormalisedPlace(Vector2 drift, Vector2 childInViewport, Vector2 rectMin, Vector2 rectSize) {
    return {(drift.x + childInViewport.x - rectMin.x) / rectSize.x,
            (drift.y + childInViewport.y - rectMin.y) / rectSize.y};
}

int ChooseNearestToCentre(const std::vector<Vector2>& places) {
    int best = -1;
    float bestDistance = 0;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const float distance = std::fabs(places[i].x - 0.5f) + std::fabs(places[i].y - 0.5f);
        if (best < 0 || distance < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = distance;
        }
    }
    return best;
}

float MoveTime(Vector2 distance, Vector2 velocity) {
    const float length = distance.Length();
    if (length == 0.0f) return 0.0f;
    const float speed = velocity.Length();
    if (speed == 0.0f) return kMaxMoveTime;
    return std::min(length / speed, kMaxMoveTime);
}

float MoveEase(float t, float moveTime) {
    if (!(moveTime > 0.0f)) return 1.0f;
    const float u = std::clamp(t / moveTime, 0.0f, 1.0f) - 1.0f;
    return std::min(std::sqrt(std::max(0.0f, 1.0f - u * u)), 1.0f);
}

}  // namespace Packs::SnapScroll
