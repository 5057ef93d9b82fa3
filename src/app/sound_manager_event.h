#pragma once
// SoundManagerEvent: the shared object game code and buttons call for sound. It forwards to the
// last registered manager and does nothing while none is registered.

#include <string>

#include "app/i_sound_manager.h"

namespace Packs {

class SoundManagerEvent {
  public:
    ISoundManager* SoundManager() const { return manager_; }
    void Register(ISoundManager* manager) { manager_ = manager; }

    void PlayEffect(const std::string& clip) {
        if (manager_) manager_->PlayEffect(clip);
    }
    AudioSource* PlayLoop(const std::string& clip) { return manager_ ? manager_->PlayLoop(clip) : nullptr; }
    void PlayALoop(const std::string& clip) { PlayLoop(clip); }
    void StopLoop(AudioSource* source) {
        if (manager_) manager_->StopLoop(source);
    }
    void StopLoop(const std::string& clip) {
        if (manager_) manager_->StopLoop(clip);
    }

  private:
    ISoundManager* manager_ = nullptr;
};

}  // namespace Packs
