/*
 * Turns the two saved switches into volumes: Init subscribes to both, and any change reapplies
 * both through Apply.
 */
#include "app/sound_manager.h"

namespace Packs {

void SoundManager::Init() {
    AbstractSoundManager::Init();
    deps_.soundManagerEvent.Register(this);
    // Replacing the subscriptions drops the old ones: repeated calls subscribe once.
    soundSubscription_ = deps_.soundOnSwitch.OnDataObjectChanged.Scoped([this]() { Apply(); });
    musicSubscription_ = deps_.musicOnSwitch.OnDataObjectChanged.Scoped([this]() { Apply(); });
    // The subscriptions report only later changes, so the current values are applied here.
    Apply();
}

void SoundManager::Apply() {
    SetMusicVolume(deps_.musicOnSwitch.Value() ? 1.0f : 0.0f);
    SetSoundVolume(deps_.soundOnSwitch.Value() ? 1.0f : 0.0f);
}

void SoundManager::OnDestroy() {
    soundSubscription_.Reset();
    musicSubscription_.Reset();
    // Another manager may have registered since; its registration must survive.
    if (deps_.soundManagerEvent.SoundManager() == this) deps_.soundManagerEvent.Register(nullptr);
}

}  // namespace Packs
