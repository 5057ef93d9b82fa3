#pragma once
// PeriodDateView: the base of TodayView and CurrentWeekView: when enabled it raises actionSetText
// with its period's date text, read from the game's calendar clock.

#include <string>

#include "core/event.h"
#include "core/i_calendar_clock.h"
#include "engine/component.h"

namespace GameComponents {

class PeriodDateView : public Packs::Component {
  public:
    Packs::Event<const std::string&> actionSetText;
    // Raises the text again (the clock may have crossed midnight).
    void Refresh() { actionSetText.Raise(Text()); }
    virtual std::string Text() const = 0;

  protected:
    explicit PeriodDateView(const Packs::ICalendarClock& clock) : clock_(clock) {}
    void OnEnable() override { Refresh(); }
    const Packs::ICalendarClock& clock_;
};

}  // namespace GameComponents
