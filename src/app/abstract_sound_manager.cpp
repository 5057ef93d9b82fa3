/*
 * Plays effects through one shared source and music through a looping source per clip, kept in
 * loopDict_. Init sets up the effect source and loop host; the play calls run it themselves if it
 * has not happened yet. Stopping a loop keeps its map entry, so the next PlayLoop restarts the
 * same source.
 */
#include "app/abstract_sound_manager.h"

namespace Packs {

void AbstractSoundManager::Init() {
    if (initialized_) return;
    if (effectSource_ == nullptr) {
        effectSource_ = GetNode().GetComponent<AudioSource>();
        if (effectSource_ == nullptr) effectSource_ = &GetNode().AddComponent<AudioSource>();
    }
    if (loopStore_ == nullptr) loopStore_ = &GetNode();
    initialized_ = true;
}

void AbstractSoundManager::SetSoundVolume(float volume) {
    // The qualified call runs this class's Init even when a subclass overrides it, so
    // effectSource_ is set before use.
    AbstractSoundManager::Init();
    effectSource_->SetVolume(volume);
}

void AbstractSoundManager::SetMusicVolume(float volume) {
    // Kept for loops created later, which start at this volume.
    musicVolume_ = volume;
    for (auto& [clip, source] : loopDict_) source->SetVolume(volume);
}

void AbstractSoundManager::PlayEffect(const std::string& clip) {
    if (!initialized_) Init();
    effectSource_->PlayOneShot(clip);
}

AudioSource* AbstractSoundManager::PlayLoop(const std::string& clip) {
    if (!initialized_) Init();
    auto it = loopDict_.find(clip);
    if (it != loopDict_.end()) {
        it->second->Play();
        return it->second;
    }
    auto& source = loopStore_->CreateChild("Loop").AddComponent<AudioSource>();
    source.SetLoop(true);
    source.SetVolume(musicVolume_);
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
