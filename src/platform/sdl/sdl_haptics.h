#pragma once
// SdlHaptics: the haptic types felt through the first SDL haptic device with rumble, else the
// first game controller with rumble. With neither the calls do nothing (said once in the log).
// Selection and light taps are a short weak rumble; medium and heavy taps and the notification
// types (success, warning, failure) stronger and longer ones.

#include <memory>

#include "engine/i_haptics.h"

namespace Packs {

// One rumble: strength 0…1 and its length.
struct HapticPulse {
    float strength = 0;
    int milliseconds = 0;
};

class SdlHaptics : public IHaptics {
  public:
    // Opens the device; call after SDL_Init and destroy before SDL_Quit.
    SdlHaptics();
    ~SdlHaptics() override;
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;

    // The rumble of each type.
    static HapticPulse PulseFor(HapticType type);
    // The rumble of the plain vibrations.
    static HapticPulse PlainPulse();

    void Play(HapticType type) override;
    void Vibrate() override;
    void DeviceVibrate() override;

    bool HasDevice() const { return device_ != nullptr; }
    // Rumbles handed to the device so far.
    int PulsesSent() const { return pulsesSent_; }

  private:
    struct Device;
    void Rumble(HapticPulse pulse);

    std::unique_ptr<Device> device_;
    unsigned subsystems_ = 0;
    int pulsesSent_ = 0;
};

}  // namespace Packs
