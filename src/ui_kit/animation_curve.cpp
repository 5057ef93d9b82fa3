/*
 * Evaluates a piecewise linear curve; the constructor orders the keys once, and the end checks and
 * the binary search in Evaluate both depend on that order.
 */
#include "ui_kit/animation_curve.h"

#include <algorithm>

namespace Packs {

AnimationCurve::AnimationCurve(std::vector<Key> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Key& key) { return t < key.time; });
    // A time between the ends has a key on both sides, so next - 1 exists.
    auto prev = next - 1;
    const float span = next->time - prev->time;
    if (span <= 0.0f) return next->value;
    const float k = (time - prev->time) / span;
    // Keys (0, 1) and (2, 3) at time 1 give k = 0.5 and the value 2.
    return prev->value + (next->value - prev->value) * k;
}

}  // namespace Packs
