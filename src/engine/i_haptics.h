#pragma once
// IHaptics: the haptics service and the device's plain vibration.

namespace Packs {

enum class HapticType {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6
};

class IHaptics {
  public:
    virtual ~IHaptics() = default;
    virtual void Play(HapticType type) = 0;
    // The plain vibration of the haptics service.
    virtual void Vibrate() = 0;
    // The device's own default vibration.
    virtual void DeviceVibrate() = 0;
};

}  // namespace Packs
