#pragma once
// IVibrateManager: the device's plain vibration and the haptic patterns.

namespace Packs {

class IVibrateManager {
  public:
    virtual ~IVibrateManager() = default;
    virtual void defaultVibrate() = 0;
    virtual void Vibrate() = 0;
    virtual void selectionVibrate() = 0;
    virtual void failureVibrate() = 0;
    virtual void warningVibrate() = 0;
    virtual void successVibrate() = 0;
    virtual void lightImpactVibrate() = 0;
    virtual void mediumImpactVibrate() = 0;
    virtual void heavyImpactVibrate() = 0;
};

}  // namespace Packs
