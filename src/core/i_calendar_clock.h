#pragma once
// ICalendarClock: where the game reads the local calendar date and time. Rules that depend on the
// day or the week take one, so that tests and the --date run option can set the day.

#include "core/date_time.h"

namespace Packs {

class ICalendarClock {
  public:
    virtual ~ICalendarClock() = default;
    virtual DateTime Now() const = 0;
};

}  // namespace Packs
