#pragma once
// AutoAddHintDaily: once per calendar day, from the second launch of the app on, a player holding
// fewer than limitCurrentHintCount hints is offered a gift of kGiftHintCount hints. Stored
// preferences (an int above 0 means set):
//   "isOpenGameAtLeast2Times"      the app was launched before
//   "hint_day_" + ddMMyy           that day's gift was offered ("hint_day_050324": 5 March 2024)
// Run is the step the component takes one frame after it starts.

#include <string>

#include "core/event.h"
#include "core/i_calendar_clock.h"
#include "core/i_int_prefs.h"
#include "core/i_persisted_value.h"

namespace GameComponents {

class AutoAddHintDaily {
  public:
    static constexpr int kGiftHintCount = 3;
    static constexpr const char* kHintDayPrefix = "hint_day_";

    struct Deps {
        Packs::IPersistedInt* currentHintCount = nullptr;  // required: the hint stock
        Packs::IIntPrefs* prefs = nullptr;                 // required
        const Packs::ICalendarClock* clock = nullptr;      // required
        int limitCurrentHintCount = 9;
        std::string isOpenGameAtLeast2Times = "isOpenGameAtLeast2Times";
    };

    explicit AutoAddHintDaily(Deps deps);
    bool IsWired() const { return wired_; }

    void Run();
    // "hint_day_" followed by the date as ddMMyy.
    static std::string DayKey(const Packs::DateTime& date);

    // Opens the gift screen.
    Packs::Event<> actionAddHintEvent;

  private:
    Deps deps_;
    bool wired_ = false;
};

}  // namespace GameComponents
