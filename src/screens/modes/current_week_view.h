#pragma once
// CurrentWeekView: this week's Monday and Sunday, each as "dddd, MMMM dd", joined by " - ";
// raised when enabled.

#include "progress/period_date_texts.h"
#include "screens/modes/period_date_view.h"

namespace GameComponents {

class CurrentWeekView : public PeriodDateView {
  public:
    explicit CurrentWeekView(const Packs::ICalendarClock& clock) : PeriodDateView(clock) {}
    std::string Text() const override { return PeriodDateTexts::CurrentWeek(clock_.Now()); }
};

}  // namespace GameComponents
