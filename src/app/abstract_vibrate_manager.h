#pragma once
// AbstractVibrateManager: plays the haptic patterns through the platform's haptics service while
// IsVibrateOn; the plain vibrations ignore the switch. The heavy pattern plays the medium haptic.

#include "app/i_vibrate_manager.h"
#include "engine/component.h"
#include "engine/i_haptics.h"

namespace Packs {

class AbstractVibrateManager : public Component, public IVibrateManager {
  public:
    // Optional: the haptics service (default: the platform's).
    explicit AbstractVibrateManager(IHaptics* haptics = nullptr) : haptics_(haptics) {}

    void defaultVibrate() override;
    void Vibrate() override;
    void selectionVibrate() override { Haptic(HapticType::Selection); }
    void failureVibrate() override { Haptic(HapticType::Failure); }
    void warningVibrate() override { Haptic(HapticType::Warning); }
    void successVibrate() override { Haptic(HapticType::Success); }
    void lightImpactVibrate() override { Haptic(HapticType::LightImpact); }
    void mediumImpactVibrate() override { Haptic(HapticType::MediumImpact); }
    void heavyImpactVibrate() override { Haptic(HapticType::MediumImpact); }

    bool IsVibrateOn() const { return isVibrateOn_; }
    virtual void Init() { initialized_ = true; }

  protected:
    void Awake() override { Init(); }
    IHaptics* Haptics() const;

    bool initialized_ = false;
    bool isVibrateOn_ = false;

  private:
    void Haptic(HapticType type);
    IHaptics* haptics_;
};

}  // namespace Packs
