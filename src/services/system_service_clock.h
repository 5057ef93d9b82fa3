#pragma once
// SystemServiceClock: the real clock: the local time of the machine and a monotonic clock started
// when the object is made (the composition root makes it at start-up).

#include <chrono>

#include "services/i_service_clock.h"

namespace Packs {

class SystemServiceClock : public IServiceClock {
  public:
    SystemServiceClock() : start_(std::chrono::steady_clock::now()) {}
    DateTime Now() const override { return DateTime::Now(); }
    double RealtimeSinceStartup() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

  private:
    std::chrono::steady_clock::time_point start_;
};

}  // namespace Packs
