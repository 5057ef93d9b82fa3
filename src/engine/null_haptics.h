/*
 * Turns haptic calls into a list and two counters. The three kinds are kept apart, so Play changes
 * neither count and a vibration adds nothing to the list.
 */
#pragma once
// NullHaptics: records what would have been felt.

#include <vector>

#include "engine/i_haptics.h"

namespace Packs {

class NullHaptics : public IHaptics {
  public:
    void Play(HapticType type) override { played_.push_back(type); }
    void Vibrate() override { ++vibrations_; }
    void DeviceVibrate() override { ++deviceVibrations_; }
    const std::vector<HapticType>& Played() const { return played_; }
    int Vibrations() const { return vibrations_; }
    int DeviceVibrations() const { return deviceVibrations_; }

  private:
    std::vector<HapticType> played_;
    int vibrations_ = 0;
    int deviceVibrations_ = 0;
};

}  // namespace Packs
