#pragma once
// AbstractSoundManager: one shared source for overlapping one-shot effects and one looping source
// per music clip, hosted by the loop store (this manager's own node unless another is given).

#include <map>
#include <string>

#include "app/i_sound_manager.h"
#include "engine/audio_source.h"
#include "engine/component.h"

namespace Packs {

class AbstractSoundManager : public Component, public ISoundManager {
  public:
    void PlayEffect(const std::string& clip) override;
    AudioSource* PlayLoop(const std::string& clip) override;
    void StopLoop(AudioSource* source) override;
    void StopLoop(const std::string& clip) override;

    float SoundVolume() const { return effectSource_ ? effectSource_->Volume() : 0.0f; }
    void SetSoundVolume(float volume);
    float MusicVolume() const { return musicVolume_; }
    void SetMusicVolume(float volume);

    const std::map<std::string, AudioSource*>& LoopDict() const { return loopDict_; }
    AudioSource* EffectSource() const { return effectSource_; }

    // Optional: where the looping sources live (default: this node).
    Node* loopStore_ = nullptr;

    virtual void Init();

  protected:
    void Awake() override { Init(); }

    AudioSource* effectSource_ = nullptr;
    bool initialized_ = false;
    float musicVolume_ = 1.0f;

  private:
    std::map<std::string, AudioSource*> loopDict_;
};

}  // namespace Packs
