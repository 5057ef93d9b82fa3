#pragma once
// SystemCalendarClock: the device's local clock.

#include "core/i_calendar_clock.h"

namespace Packs {

class SystemCalendarClock : public ICalendarClock {
  public:
    DateTime Now() const override { return DateTime::Now(); }
};

}  // namespace Packs
