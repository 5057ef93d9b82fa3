/*
 * Builds the clips as functions of time that write a node's whole pose, so a clip can be sampled
 * at any moment without state from earlier frames. Sample times are clamped to the clip's length,
 * which makes late samples hold the final pose.
 */
#include "board_view/dot_animation_clips.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/node.h"

namespace GameComponents {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Sets position, scale and rotation together, so a clip that cuts another short leaves no offset
// or size behind.
void Pose(Packs::Node& node, float x, float scale) {
    node.SetLocalPosition({x, 0.0f, 0.0f});
    node.SetLocalScale(scale);
    node.SetLocalRotation(0.0f);
}

Packs::AnimationClip Pulse(float peak) {
    Packs::AnimationClip clip;
    clip.duration = DotAnimationClips::kConnectedDuration;
    clip.sample = [peak](Packs::Node& node, float t) {
        const float s = std::clamp(t / DotAnimationClips::kConnectedDuration, 0.0f, 1.0f);
        // The sine is 0 at both ends and 1 halfway, so a peak of 1.25 goes 1, 1.25, 1.
        Pose(node, 0.0f, 1.0f + (peak - 1.0f) * std::sin(kPi * s));
    };
    return clip;
}

}  // namespace

void DotAnimationClips::AddTo(Packs::Animator& animator) {
    Packs::AnimationClip idle;
    idle.duration = kIdleDuration;
    idle.sample = [](Packs::Node& node, float t) {
        // u runs from -1 to 0: the scale starts at 0.6, overshoots to about 1.04 and settles at
        // exactly 1.
        const float u = std::clamp(t / kIdleDuration, 0.0f, 1.0f) - 1.0f;
        const float back = 1.70158f;
        Pose(node, 0.0f, 0.6f + 0.4f * (1.0f + (back + 1.0f) * u * u * u + back * u * u));
    };
    animator.AddClip("Idle", idle);

    Packs::AnimationClip vibrate;
    vibrate.duration = kVibrateDuration;
    vibrate.sample = [](Packs::Node& node, float t) {
        const float s = std::clamp(t / kVibrateDuration, 0.0f, 1.0f);
        // Five full swings whose reach shrinks linearly from 0.07 to 0.
        Pose(node, 0.07f * std::sin(2.0f * kPi * 5.0f * s) * (1.0f - s), 1.0f);
    };
    animator.AddClip("Vibrate", vibrate);

    animator.AddClip("Connected", Pulse(1.25f));
    animator.AddClip("ConnectHexa", Pulse(1.18f));
}

}  // namespace GameComponents
