#pragma once
// Test helpers of the services: a clock moved by hand and a frame loop over it that updates the
// service timers and drains the main-thread dispatcher, in the order the game's frame does.

#include "core/main_thread_dispatcher.h"
#include "services/i_service_clock.h"
#include "services/service_timers.h"

namespace PackTests {

class ManualClock : public Packs::IServiceClock {
  public:
    Packs::DateTime Now() const override { return start_.AddSeconds(static_cast<std::int64_t>(seconds_)); }
    double RealtimeSinceStartup() const override { return seconds_; }

    void SetStart(const Packs::DateTime& start) { start_ = start; }
    void Set(double seconds) { seconds_ = seconds; }
    void Add(double seconds) { seconds_ += seconds; }

  private:
    Packs::DateTime start_ = Packs::DateTime::From(2026, 3, 2, 9, 0, 0);
    double seconds_ = 0;
};

struct ServiceLoop {
    ManualClock clock;
    Packs::ServiceTimers timers{clock};
    Packs::MainThreadDispatcher dispatcher;

    // One frame: the clock moves, due timers run, then the dispatcher drains.
    void Frame(double dt) {
        clock.Add(dt);
        timers.Update();
        dispatcher.Drain();
    }
    // Frames of `step` seconds until `seconds` have passed.
    void Run(double seconds, double step = 0.5) {
        const double end = clock.RealtimeSinceStartup() + seconds - 1e-9;
        while (clock.RealtimeSinceStartup() < end) Frame(step);
    }
    // Frames until the clock reads `time`.
    void RunUntil(double time, double step = 0.5) { Run(time - clock.RealtimeSinceStartup(), step); }
};

}  // namespace PackTests
