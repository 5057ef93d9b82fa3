#pragma once
// VibrateManagerEvent: the shared object game code calls for vibration. It forwards to the last
// registered manager and does nothing while none is registered. The medium request plays the
// medium pattern and then, where impacts are felt lighter (isIosShouldImpactLighterAndroid on a
// platform that asks for it), the light one, else the medium one again; the heavy request plays
// the medium pattern there, else the heavy one.

#include "app/i_vibrate_manager.h"

namespace Packs {

class VibrateManagerEvent {
  public:
    bool isIosShouldImpactLighterAndroid = false;
    // The platform is one whose impacts are felt stronger (false on the desktop).
    bool lighterImpactPlatform = false;

    IVibrateManager* VibrateManager() const { return manager_; }
    void Register(IVibrateManager* manager) { manager_ = manager; }

    void defaultVibrate() { Call(&IVibrateManager::defaultVibrate); }
    void Vibrate() { Call(&IVibrateManager::Vibrate); }
    void selectionVibrate() { Call(&IVibrateManager::selectionVibrate); }
    void failureVibrate() { Call(&IVibrateManager::failureVibrate); }
    void warningVibrate() { Call(&IVibrateManager::warningVibrate); }
    void successVibrate() { Call(&IVibrateManager::successVibrate); }
    void lightImpactVibrate() { Call(&IVibrateManager::lightImpactVibrate); }
    void mediumImpactVibrate() {
        Call(&IVibrateManager::mediumImpactVibrate);
        Call(Lighter() ? &IVibrateManager::lightImpactVibrate : &IVibrateManager::mediumImpactVibrate);
    }
    void heavyImpactVibrate() {
        Call(Lighter() ? &IVibrateManager::mediumImpactVibrate : &IVibrateManager::heavyImpactVibrate);
    }

  private:
    bool Lighter() const { return lighterImpactPlatform && isIosShouldImpactLighterAndroid; }
    void Call(void (IVibrateManager::*operation)()) {
        if (manager_) (manager_->*operation)();
    }
    IVibrateManager* manager_ = nullptr;
};

}  // namespace Packs
