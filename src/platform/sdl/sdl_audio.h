#pragma once
// SdlAudio: sound through SDL2_mixer, clips loaded once per path. Without a sound device (or
// with one that fails to open) it logs one warning and plays nothing.

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/i_audio.h"

struct Mix_Chunk;

namespace Packs {

class SdlAudio : public IAudio {
  public:
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    int Play(const std::string& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;
    bool Available() const override { return open_; }

  private:
    Mix_Chunk* Chunk(const std::string& clip);
    int ChannelOf(int voice) const;

    bool open_ = false;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    std::unordered_set<std::string> failed_;
    std::vector<int> channelVoice_;  // voice now on each channel
    int nextVoice_ = 0;
};

}  // namespace Packs
