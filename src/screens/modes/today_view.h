#pragma once
// TodayView: today's date as "dddd, MMMM dd" ("Monday, January 01"), raised when enabled.

#include "progress/period_date_texts.h"
#include "screens/modes/period_date_view.h"

namespace GameComponents {

class TodayView : public PeriodDateView {
  public:
    explicit TodayView(const Packs::ICalendarClock& clock) : PeriodDateView(clock) {}
    std::string Text() const override { return PeriodDateTexts::Today(clock_.Now()); }
};

}  // namespace GameComponents
