/*
 * Plays one-shot effects through a single source and music through one looping source per clip.
 * Sources are created on demand and kept in loopDict_, so stopping a clip leaves its source ready
 * for the next PlayLoop. The music volume is remembered separately because it must also reach
 * loops created later.
 */
#include "app/abstract_sound_manager.h"

namespace Packs {

void AbstractSoundManager::Init() {
    if (_initialized) return;
    if (_effectSource == nullptr) {
        _effectSource = GetNode().GetComponent<AudioSource>();
        if (_effectSource == nullptr) _effectSource = &GetNode().AddComponent<AudioSource>();
    }
    if (_loopStore == nullptr) _loopStore = &GetNode();
    _initialized = true;
}

void AbstractSoundManager::SetSoundVolume(float volume) {
    // The qualified call runs this class's Init even if a subclass overrides it, so _effectSource
    // is set before use.
    AbstractSoundManager::Init();
    _effectSource->SetVolume(volume);
}

void AbstractSoundManager::SetMusicVolume(float volume) {
    _musicVolume = volume;
    for (auto& [clip, source] : loopDict_) source->SetVolume(volume);
}

void AbstractSoundManager::PlayEffect(const std::string& clip) {
    if (!_initialized) Init();
    _effectSource->PlayOneShot(clip);
}

AudioSource* AbstractSoundManager::PlayLoop(const std::string& clip) {
    if (!_initialized) Init();
    auto it = loopDict_.find(clip);
    // A known clip restarts on its existing source, which keeps one source per clip.
    if (it != loopDict_.end()) {
        it->second->Play();
        return it->second;
    }
    auto& source = _loopStore->CreateChild("Loop").AddComponent<AudioSource>();
    source.SetLoop(true);
    source.SetVolume(_musicVolume);
    source.SetClip(clip);
    source.Play();
    loopDict_[clip] = &source;
    return &source;
}

void AbstractSoundManager::StopLoop(AudioSource* source) {
    if (source) source->Stop();
}

void AbstractSoundManager::StopLoop(const std::string& clip) {
    auto it = loopDict_.find(clip);
    if (it != loopDict_.end()) it->second->Stop();
}

}  // namespace Packs
