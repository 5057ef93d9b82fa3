#pragma once
// ManualCalendarClock: a clock that shows the time it was given, for tests and for runs started
// with a fixed date. It may be set to any time, also backwards.

#include <cstdint>

#include "core/i_calendar_clock.h"

namespace Packs {

class ManualCalendarClock : public ICalendarClock {
  public:
    ManualCalendarClock() = default;
    explicit ManualCalendarClock(DateTime now) : now_(now) {}

    DateTime Now() const override { return now_; }
    void Set(DateTime now) { now_ = now; }
    void AddDays(std::int64_t days) { now_ = now_.AddDays(days); }
    void AddSeconds(std::int64_t seconds) { now_ = now_.AddSeconds(seconds); }

  private:
    DateTime now_ = DateTime::From(2024, 1, 1);
};

}  // namespace Packs
