#pragma once
// Animator: plays procedural clips by trigger name ("Idle", "Vibrate", "Connected" …).
// A clip samples its node at a time 0 … duration; looping clips wrap, others hold their last
// sample and then return to the default clip when one is set. SetTrigger starts the named clip
// from its beginning, also when it is already playing.

#include <functional>
#include <map>
#include <string>

#include "core/event.h"
#include "engine/component.h"

namespace Packs {

struct AnimationClip {
    float duration = 1;
    bool loop = false;
    // Applies the clip at `time` seconds to the node.
    std::function<void(Node& node, float time)> sample;
};

class Animator : public Component {
  public:
    void AddClip(const std::string& name, AnimationClip clip);
    bool HasClip(const std::string& name) const { return clips_.count(name) != 0; }
    // Starts the named clip; an unknown name logs a warning and changes nothing.
    void SetTrigger(const std::string& name);
    // Played on enable and after a non-looping clip ends.
    void SetDefaultClip(const std::string& name) { defaultClip_ = name; }
    const std::string& CurrentClip() const { return current_; }
    float CurrentTime() const { return time_; }
    bool IsPlaying() const { return !current_.empty(); }
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    // Stops playing (the node keeps its last sample).
    void Stop() { current_.clear(); }

    // Raised with the clip's name when a non-looping clip reaches its end.
    Event<const std::string&> OnClipFinished;

    std::unique_ptr<Component> Clone() const override;

  protected:
    void OnEnable() override;
    void Update(float deltaTime) override;

  private:
    std::map<std::string, AnimationClip> clips_;
    std::string defaultClip_;
    std::string current_;
    float time_ = 0;
    float speed_ = 1;
};

}  // namespace Packs
