#pragma once
// FrameClock: the game's notion of time, advanced once per frame by whoever owns the loop
// (the engine's frame loop, or a test).
//   deltaTime      scaled seconds of the last frame
//   time           scaled seconds since start
//   unscaledDeltaTime / realtimeSinceStartup   the same, ignoring timeScale
//   frameCount     frames advanced so far
//   fixedStep      when > 0, the loop advances by exactly this much per frame

#include <cstdint>

namespace Packs {

class FrameClock {
  public:
    void Advance(double realSeconds) {
        if (realSeconds < 0) realSeconds = 0;
        unscaledDeltaTime_ = realSeconds;
        deltaTime_ = realSeconds * timeScale_;
        realtimeSinceStartup_ += realSeconds;
        time_ += deltaTime_;
        ++frameCount_;
    }
    void Reset() { *this = FrameClock(); }

    double deltaTime() const { return deltaTime_; }
    double unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double time() const { return time_; }
    double realtimeSinceStartup() const { return realtimeSinceStartup_; }
    std::uint64_t frameCount() const { return frameCount_; }

    double timeScale() const { return timeScale_; }
    void SetTimeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }

    double fixedStep() const { return fixedStep_; }
    void SetFixedStep(double seconds) { fixedStep_ = seconds > 0 ? seconds : 0; }

  private:
    double deltaTime_ = 0;
    double unscaledDeltaTime_ = 0;
    double time_ = 0;
    double realtimeSinceStartup_ = 0;
    double timeScale_ = 1;
    double fixedStep_ = 0;
    std::uint64_t frameCount_ = 0;
};

}  // namespace Packs
