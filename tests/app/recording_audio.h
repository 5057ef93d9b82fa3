#pragma once
// RecordingAudio: a sound back end that records every call (plays, stops, volume changes) and
// keeps which voices are still playing.

#include <map>
#include <string>
#include <vector>

#include "engine/i_audio.h"

namespace TestApp {

class RecordingAudio : public Packs::IAudio {
  public:
    struct Voice {
        std::string clip;
        float volume = 0;
        bool loop = false;
        bool playing = false;
    };
    int Play(const std::string& clip, float volume, bool loop) override {
        voices.push_back({clip, volume, loop, true});
        calls.push_back("play " + clip);
        return static_cast<int>(voices.size()) - 1;
    }
    void Stop(int voice) override {
        if (Valid(voice)) voices[static_cast<std::size_t>(voice)].playing = false;
        calls.push_back("stop " + std::to_string(voice));
    }
    void SetVolume(int voice, float volume) override {
        if (Valid(voice)) voices[static_cast<std::size_t>(voice)].volume = volume;
    }
    bool IsPlaying(int voice) const override {
        return Valid(voice) && voices[static_cast<std::size_t>(voice)].playing;
    }
    bool Available() const override { return true; }

    // The plays of a clip, in order.
    std::vector<Voice> PlaysOf(const std::string& clip) const {
        std::vector<Voice> out;
        for (const Voice& v : voices)
            if (v.clip == clip) out.push_back(v);
        return out;
    }

    std::vector<Voice> voices;
    std::vector<std::string> calls;

  private:
    bool Valid(int voice) const { return voice >= 0 && voice < static_cast<int>(voices.size()); }
};

}  // namespace TestApp
