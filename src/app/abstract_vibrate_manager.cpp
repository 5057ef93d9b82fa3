/*
 * Forwards vibration requests to the service Haptics() finds, and silently drops them when there
 * is none.
 */
#include "app/abstract_vibrate_manager.h"

#include "engine/engine.h"

namespace Packs {

// A service given to the constructor wins; without one or an engine the result is null.
IHaptics* AbstractVibrateManager::Haptics() const {
    if (haptics_) return haptics_;
    Engine* engine = GetEngine();
    return engine ? &engine->GetPlatform().Haptics() : nullptr;
}

void AbstractVibrateManager::defaultVibrate() {
    if (IHaptics* h = Haptics()) h->DeviceVibrate();
}

void AbstractVibrateManager::Vibrate() {
    if (IHaptics* h = Haptics()) h->Vibrate();
}

void AbstractVibrateManager::Haptic(HapticType type) {
    if (!isVibrateOn_) return;
    if (IHaptics* h = Haptics()) h->Play(type);
}

}  // namespace Packs
