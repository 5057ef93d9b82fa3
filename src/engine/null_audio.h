#pragma once
// NullAudio: no sound device. Plays are recorded (tests read them) and report not playing.

#include <string>
#include <vector>

#include "engine/i_audio.h"

namespace Packs {

class NullAudio : public IAudio {
  public:
    struct Played {
        std::string clip;
        float volume;
        bool loop;
    };
    int Play(const std::string& clip, float volume, bool loop) override {
        played_.push_back({clip, volume, loop});
        return static_cast<int>(played_.size());
    }
    void Stop(int /*voice*/) override {}
    void SetVolume(int voice, float volume) override {
        if (voice >= 1 && voice <= static_cast<int>(played_.size()))
            played_[static_cast<std::size_t>(voice - 1)].volume = volume;
    }
    bool IsPlaying(int /*voice*/) const override { return false; }
    bool Available() const override { return false; }
    const std::vector<Played>& PlayedClips() const { return played_; }

  private:
    std::vector<Played> played_;
};

}  // namespace Packs
