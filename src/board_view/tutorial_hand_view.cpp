/*
 * Animates a hand along each unjoined colour's line as a chain of coroutines. Tutorial makes one
 * pass over the colours and waits for Trace, which repeats the path until that colour is joined;
 * Trace in turn waits for Fade. Movement and fading advance by frame time, so their speed does not
 * depend on the frame rate.
 */
#include "board_view/tutorial_hand_view.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

namespace GameComponents {
namespace {

float Distance(Packs::Vector2 a, Packs::Vector2 b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

}  // namespace

float TutorialHandView::PathLength(const std::vector<Packs::Vector2>& points) {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
    return length;
}

// Walks the segments until the wanted distance falls inside one. For (0,0), (2,0), (2,1) the
// length is 3, so fraction 0.5 wants 1.5 and gives (1.5, 0), and 0.9 wants 2.7 and gives (2, 0.7).
// No points give a default position.
Packs::Vector2 TutorialHandView::PositionAt(const std::vector<Packs::Vector2>& points, float fraction) {
    if (points.empty()) return {};
    const float wanted = PathLength(points) * fraction;
    float total = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const float segment = Distance(points[i - 1], points[i]);
        if (total + segment >= wanted) {
            const float t = segment > 0 ? std::clamp((wanted - total) / segment, 0.0f, 1.0f) : 0.0f;
            return {points[i - 1].x + (points[i].x - points[i - 1].x) * t,
                    points[i - 1].y + (points[i].y - points[i - 1].y) * t};
        }
        total += segment;
    }
    // Reached with a single point, or when rounding or a fraction above 1 puts the wanted distance
    // past the end.
    return points.back();
}

float TutorialHandView::FrameTime() const {
    const Packs::Engine* engine = GetEngine();
    return engine ? static_cast<float>(engine->Clock().deltaTime()) : 0.0f;
}

void TutorialHandView::Place(const std::vector<Packs::Vector2>& points, float fraction) {
    const Packs::Vector2 p = PositionAt(points, fraction);
    deps_.hand.SetLocalPosition({p.x, p.y, 0});
}

void TutorialHandView::StartTutorial() {
    // Stopping the old run first keeps two coroutines from moving the same hand.
    running_.Stop();
    if (IsActiveAndEnabled()) running_ = StartTask(Tutorial());
}

Packs::Task TutorialHandView::Tutorial() {
    deps_.hand.SetActive(true);
    const int count = deps_.colorCount ? deps_.colorCount() : 0;
    for (int color = 0; color < count; ++color) {
        if (deps_.checkColorCompleted(color)) continue;
        currentColor_ = color;
        co_await Trace(color, deps_.colorPoints(color));
    }
    currentColor_ = -1;
    deps_.hand.SetActive(false);
    if (onAllJoined) onAllJoined();
}

// Takes the points by value so that the coroutine owns them across its suspensions. At speed 2.5,
// a path of length 5 takes 2 seconds.
Packs::Task TutorialHandView::Trace(int color, std::vector<Packs::Vector2> points) {
    const float duration = PathLength(points) / std::max(handMoveSpeed, 1e-4f);
    Place(points, 0);
    co_await Fade(1);
    while (true) {
        float t = 0;
        while (t < duration) {
            Place(points, t / duration);
            if (deps_.checkColorCompleted(color)) co_return;
            co_await Packs::NextFrame();
            t += FrameTime();
        }
        // The last step usually overshoots the duration, so the hand is put exactly on the end
        // point.
        Place(points, 1);
        co_await Fade(0);
        Place(points, 0);
        // A colour joined while the hand faded is noticed at the next tracing frame.
        co_await Fade(1);
    }
}

// Time depends on the alpha still to cover: 1 to 0 at speed 4 takes 0.25 seconds, while a fade to
// the current alpha finishes without waiting a frame.
Packs::Task TutorialHandView::Fade(float alpha) {
    const float a0 = deps_.spriteRenderer.GetColor().a;
    const float duration = std::abs(a0 - alpha) / std::max(fadeSpeed, 1e-4f);
    float t = 0;
    while (t < duration) {
        deps_.spriteRenderer.SetAlpha(a0 + (t / duration) * (alpha - a0));
        co_await Packs::NextFrame();
        t += FrameTime();
    }
    deps_.spriteRenderer.SetAlpha(alpha);
}

}  // namespace GameComponents
