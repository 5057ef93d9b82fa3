/*
 * Plays clips on a fixed set of mixer channels and hands out voice numbers instead of channel
 * numbers. Play() loads or reuses the clip, lets the mixer pick a free channel and records the new
 * voice there; the other calls look that voice up again through ChannelOf(). When the device did
 * not open, Play() returns -1 and no voice ever exists.
 */
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "core/log.h"

namespace Packs {

namespace {
constexpr int kChannels = 32;
// Clamps to 0 … 1 and scales to the mixer's range: 0.5 gives 64 of 128, and 1.7 gives 128.
int MixVolume(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

SdlAudio::SdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("Sound is off: {0}", SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning("Sound is off: {0}", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    Mix_AllocateChannels(kChannels);
    channelVoice_.assign(kChannels, -1);
    open_ = true;
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    // Channels stop before the chunks they read from are freed, and the chunks go before the mixer
    // closes.
    Mix_HaltChannel(-1);
    for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::Chunk(const std::string& clip) {
    auto it = chunks_.find(clip);
    if (it != chunks_.end()) return it->second;
    // A clip that failed once is not tried again, so its warning appears once and not at each
    // Play().
    if (failed_.count(clip) != 0) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV(clip.c_str());
    if (chunk == nullptr) {
        Log::Warning("Cannot load sound {0}: {1}", clip, Mix_GetError());
        failed_.insert(clip);
        return nullptr;
    }
    chunks_[clip] = chunk;
    return chunk;
}

int SdlAudio::Play(const std::string& clip, float volume, bool loop) {
    if (!open_) return -1;
    Mix_Chunk* chunk = Chunk(clip);
    if (chunk == nullptr) return -1;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return -1;
    Mix_Volume(channel, MixVolume(volume));
    // Voice numbers grow and are not tied to a channel: once a channel plays something newer, the
    // old voice is no longer found, so a late Stop() cannot cut off the newer sound.
    const int voice = ++nextVoice_;
    channelVoice_[static_cast<std::size_t>(channel)] = voice;
    return voice;
}

int SdlAudio::ChannelOf(int voice) const {
    if (voice < 0) return -1;
    for (std::size_t c = 0; c < channelVoice_.size(); ++c)
        if (channelVoice_[c] == voice) return static_cast<int>(c);
    return -1;
}

void SdlAudio::Stop(int voice) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) Mix_HaltChannel(channel);
}

void SdlAudio::SetVolume(int voice, float volume) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

bool SdlAudio::IsPlaying(int voice) const {
    // A finished voice stays recorded until its channel is reused, so the mixer must be asked as
    // well.
    const int channel = ChannelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

}  // namespace Packs
