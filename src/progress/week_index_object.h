#pragma once
// WeekIndexObject: whole weeks (Monday to Sunday) from 0001-01-01, itself a Monday, to the clock's
// local date: every day from Monday 2024-01-01 to Sunday 2024-01-07 is week 105555.

#include "core/i_calendar_clock.h"
#include "progress/i_have_index.h"

namespace GameComponents {

class WeekIndexObject : public IHaveIndex {
  public:
    explicit WeekIndexObject(const Packs::ICalendarClock& clock) : clock_(clock) {}
    int GetIndex() override;
    static int IndexOf(const Packs::DateTime& date);

  private:
    const Packs::ICalendarClock& clock_;
};

}  // namespace GameComponents
