#pragma once
// A small deterministic random source (SplitMix64). The standard distributions are not the same on
// every library, and regenerated content must match byte for byte, so the generator draws through
// this class only.

#include <cstdint>
#include <utility>
#include <vector>

namespace GameComponents {

class SplitMixRandom {
  public:
    explicit SplitMixRandom(uint64_t seed) : state_(seed) {}

    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in 0 … n−1 (n ≥ 1).
    int Below(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }
    // Uniform in lo … hi.
    int Between(int lo, int hi) { return lo + Below(hi - lo + 1); }

    template <typename T>
    void Shuffle(std::vector<T>& items) {
        for (size_t i = items.size(); i > 1; --i)
            std::swap(items[i - 1], items[static_cast<size_t>(Below(static_cast<int>(i)))]);
    }

    // A well-mixed seed for item `index` of a run seeded with `seed`.
    static uint64_t Derive(uint64_t seed, uint64_t index) {
        SplitMixRandom r(seed ^ (index * 0xD1B54A32D192ED03ull));
        r.Next();
        return r.Next();
    }

  private:
    uint64_t state_;
};

}  // namespace GameComponents
