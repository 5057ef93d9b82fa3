#pragma once
// The arithmetic of the snapping scroll view, apart from any node: how far the content would coast,
// which child to settle on, how long the settling move takes and how it eases.

#include <vector>

#include "core/vector2.h"

namespace Packs::SnapScroll {

// Velocities at or above this rate never die out, so coasting is not predicted for them.
inline constexpr float kMaxDecelerationRate = 0.99f;
// The longest settling move, also the time of a snap from rest.
inline constexpr float kMaxMoveTime = 0.4f;

// Drag smoothing: velocity moves towards the instant velocity by (1 - decelerationRate), clamped to 0 … 1.
Vector2 SmoothVelocity(Vector2 velocity, Vector2 instantVelocity, float decelerationRate);

// Distance the content would still travel: steps of `step` seconds, each adding step × v and slowing v
// by decelerationRate^step, until |v| ≤ 1. Logs an error and gives (0, 0) when the rate is 0.99 or more;
// gives (0, 0) for a step that is not positive (the sum would never end).
Vector2 GetMovedDeltaByVelocity(Vector2 velocity, float decelerationRate, float step);

// Place of a child in the viewport, 0 … 1 on each axis while inside it: ((d + q) - rectMin) / rectSize.
Vector2 NormalisedPlace(Vector2 drift, Vector2 childInViewport, Vector2 rectMin, Vector2 rectSize);

// Index of the place nearest to the centre (0.5, 0.5) by |x - 0.5| + |y - 0.5|; the earlier one on a
// tie; -1 when there is none.
int ChooseNearestToCentre(const std::vector<Vector2>& places);

// Time of an animated move over `distance` (the target's offset from the viewport origin):
// min(|distance| / |velocity|, kMaxMoveTime); kMaxMoveTime from rest and 0 for no distance.
float MoveTime(Vector2 distance, Vector2 velocity);

// Circular ease-out of elapsed time t over a move of `moveTime`: min(sqrt(1 - (t / moveTime - 1)^2), 1);
// t is held to 0 … moveTime; 1 when the move takes no time.
float MoveEase(float t, float moveTime);

}  // namespace Packs::SnapScroll
