#pragma once
// DotAnimationClips: the procedural clips of a dot's animator, played on the dot's "Visual" node
// (whose rest pose is the identity, so every clip ends back at rest):
//   "Idle"        pops the dot in from 60 % with a small overshoot;
//   "Vibrate"     shakes it sideways, fading out;
//   "Connected"   pulses it to 125 %;
//   "ConnectHexa" pulses it to 118 % (hexagonal cells are smaller).

#include "engine/animator.h"

namespace GameComponents {

class DotAnimationClips {
  public:
    static constexpr float kIdleDuration = 0.25f;
    static constexpr float kVibrateDuration = 0.35f;
    static constexpr float kConnectedDuration = 0.3f;

    // Adds the four clips to an animator.
    static void AddTo(Packs::Animator& animator);
};

}  // namespace GameComponents
