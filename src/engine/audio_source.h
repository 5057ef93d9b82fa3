#pragma once
// AudioSource: a sound player on a node, through the platform's IAudio. Play starts the set
// clip (looping when loop is on) on this source's voice; PlayOneShot starts an overlapping
// voice at volume × scale. Without a sound device everything is accepted silently.

#include <string>

#include "engine/component.h"

namespace Packs {

class IAudio;

class AudioSource : public Component {
  public:
    const std::string& Clip() const { return clip_; }
    void SetClip(std::string clip) { clip_ = std::move(clip); }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float Volume() const { return volume_; }
    void SetVolume(float volume);

    void Play();
    void Stop();
    void PlayOneShot(const std::string& clip, float volumeScale = 1.0f);
    bool IsPlaying() const;

    std::unique_ptr<Component> Clone() const override;

  protected:
    void OnDestroy() override { Stop(); }

  private:
    IAudio* Audio() const;

    std::string clip_;
    bool loop_ = false;
    float volume_ = 1;
    int voice_ = -1;
};

}  // namespace Packs
