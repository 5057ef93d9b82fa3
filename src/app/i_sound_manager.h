#pragma once
// ISoundManager: one-shot effects and looping music by clip (a sound file path).

#include <string>

namespace Packs {

class AudioSource;

class ISoundManager {
  public:
    virtual ~ISoundManager() = default;
    virtual void PlayEffect(const std::string& clip) = 0;
    // The clip's looping source (made on first use, reused afterwards).
    virtual AudioSource* PlayLoop(const std::string& clip) = 0;
    virtual void StopLoop(AudioSource* source) = 0;
    virtual void StopLoop(const std::string& clip) = 0;
};

}  // namespace Packs
