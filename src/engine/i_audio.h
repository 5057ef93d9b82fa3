#pragma once
// IAudio: the sound device. Clips are sound files by path; each play gets a voice id.
// Without a sound device every call is accepted and nothing is heard.

#include <string>

namespace Packs {

class IAudio {
  public:
    virtual ~IAudio() = default;
    // Starts a clip and returns its voice id, or -1 when it cannot play (logged once per clip).
    virtual int Play(const std::string& clip, float volume, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    // A sound device is open.
    virtual bool Available() const = 0;
};

}  // namespace Packs
