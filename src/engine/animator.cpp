/*
 * Plays one clip at a time on its node. SetTrigger selects a clip and applies its first sample at
 * once; Update then advances the time by the scaled delta and samples again. An empty current_
 * means that nothing plays.
 */
#include "engine/animator.h"

#include <cmath>

#include "core/log.h"

namespace Packs {

void Animator::AddClip(const std::string& name, AnimationClip clip) {
    clips_[name] = std::move(clip);
}

void Animator::SetTrigger(const std::string& name) {
    auto it = clips_.find(name);
    if (it == clips_.end()) {
        Log::Warning("Animator on {0} has no clip {1}", GetNode().Name(), name);
        return;
    }
    current_ = name;
    time_ = 0;
    if (it->second.sample) it->second.sample(GetNode(), 0);
}

void Animator::OnEnable() {
    if (!defaultClip_.empty() && current_.empty() && HasClip(defaultClip_)) SetTrigger(defaultClip_);
}

void Animator::Update(float deltaTime) {
    if (current_.empty()) return;
    auto it = clips_.find(current_);
    if (it == clips_.end()) {
        current_.clear();
        return;
    }
    const AnimationClip& clip = it->second;
    time_ += deltaTime * speed_;
    if (clip.loop) {
        if (clip.duration > 0) time_ = std::fmod(time_, clip.duration);
        if (clip.sample) clip.sample(GetNode(), time_);
        return;
    }
    if (time_ < clip.duration) {
        if (clip.sample) clip.sample(GetNode(), time_);
        return;
    }
    // The name is copied because current_ is cleared before the event is raised. A handler can
    // thus call SetTrigger, and the check below leaves its clip running.
    const std::string finished = current_;
    if (clip.sample) clip.sample(GetNode(), clip.duration);
    current_.clear();
    time_ = 0;
    OnClipFinished.Raise(finished);
    // A default clip that has itself just finished is not started again, so a non-looping default
    // plays once instead of repeating.
    if (current_.empty() && !defaultClip_.empty() && defaultClip_ != finished && HasClip(defaultClip_))
        SetTrigger(defaultClip_);
}

// The copy gets the clips and settings but no current clip or event subscribers; it begins with
// its default clip when enabled.
std::unique_ptr<Component> Animator::Clone() const {
    auto c = std::make_unique<Animator>();
    c->clips_ = clips_;
    c->defaultClip_ = defaultClip_;
    c->speed_ = speed_;
    c->SetEnabled(Enabled());
    return c;
}

}  // namespace Packs
