#pragma once
// DayIndexObject: whole days from 0001-01-01 to the clock's local date (2024-01-01 is 738885).

#include "core/i_calendar_clock.h"
#include "progress/i_have_index.h"

namespace GameComponents {

class DayIndexObject : public IHaveIndex {
  public:
    explicit DayIndexObject(const Packs::ICalendarClock& clock) : clock_(clock) {}
    int GetIndex() override;
    static int IndexOf(const Packs::DateTime& date);

  private:
    const Packs::ICalendarClock& clock_;
};

}  // namespace GameComponents
