#pragma once
// IServiceClock: the two times the services read. Rules never read the system clock themselves:
// the game passes the real clock, tests pass a clock they move by hand.
//   Now()                   local date and time
//   RealtimeSinceStartup()  monotonic seconds since the app started, unaffected by the time scale

#include "core/date_time.h"

namespace Packs {

class IServiceClock {
  public:
    virtual ~IServiceClock() = default;
    virtual DateTime Now() const = 0;
    virtual double RealtimeSinceStartup() const = 0;
};

}  // namespace Packs
