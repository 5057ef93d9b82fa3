#pragma once
// AnimationCurve: a value over time given by keys, linear between keys and held flat outside them.
// Used for press effects (a scale factor over time) set in the scene data.

#include <vector>

namespace Packs {

class AnimationCurve {
  public:
    struct Key {
        float time = 0;
        float value = 0;
    };

    AnimationCurve() = default;
    // Keys are sorted by time on the way in.
    explicit AnimationCurve(std::vector<Key> keys);

    float Evaluate(float time) const;
    // The largest key time; 0 without keys.
    float LastKeyTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }
    const std::vector<Key>& keys() const { return keys_; }

  private:
    std::vector<Key> keys_;
};

}  // namespace Packs
