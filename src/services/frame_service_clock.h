#pragma once
// FrameServiceClock: the services' clock in the game: seconds since start as the frame clock
// counts them (so a fixed-step run times its ads and retries by frames, the same on every machine)
// and the machine's local date and time.

#include "core/frame_clock.h"
#include "services/i_service_clock.h"

namespace Packs {

class FrameServiceClock : public IServiceClock {
  public:
    explicit FrameServiceClock(const FrameClock& frames) : frames_(frames) {}
    DateTime Now() const override { return DateTime::Now(); }
    double RealtimeSinceStartup() const override { return frames_.realtimeSinceStartup(); }

  private:
    const FrameClock& frames_;
};

}  // namespace Packs
