/*
 * Controls one tracked voice on the platform's audio, with voice_ at -1 when there is none. Play
 * stops the tracked voice before starting another, so a source does not overlap itself that way.
 * One-shots are not tracked, so Stop and later volume changes do not reach them.
 */
#include "engine/audio_source.h"

#include "engine/engine.h"

namespace Packs {

IAudio* AudioSource::Audio() const {
    Engine* e = GetEngine();
    return e != nullptr ? &e->GetPlatform().Audio() : nullptr;
}

void AudioSource::SetVolume(float volume) {
    // The clamped value is stored even when nothing plays, and the next Play starts with it.
    volume_ = volume < 0 ? 0 : (volume > 1 ? 1 : volume);
    if (IAudio* a = Audio(); a != nullptr && voice_ >= 0) a->SetVolume(voice_, volume_);
}

void AudioSource::Play() {
    IAudio* a = Audio();
    if (a == nullptr || clip_.empty()) return;
    if (voice_ >= 0) a->Stop(voice_);
    voice_ = a->Play(clip_, volume_, loop_);
}

void AudioSource::Stop() {
    IAudio* a = Audio();
    if (a != nullptr && voice_ >= 0) a->Stop(voice_);
    voice_ = -1;
}

void AudioSource::PlayOneShot(const std::string& clip, float volumeScale) {
    if (IAudio* a = Audio(); a != nullptr && !clip.empty()) a->Play(clip, volume_ * volumeScale, false);
}

bool AudioSource::IsPlaying() const {
    IAudio* a = Audio();
    return a != nullptr && voice_ >= 0 && a->IsPlaying(voice_);
}

// The voice is not copied: with a shared handle, stopping or destroying one source would cut off
// the other's sound.
std::unique_ptr<Component> AudioSource::Clone() const {
    auto c = std::make_unique<AudioSource>();
    c->clip_ = clip_;
    c->loop_ = loop_;
    c->volume_ = volume_;
    c->SetEnabled(Enabled());
    return c;
}

}  // namespace Packs
