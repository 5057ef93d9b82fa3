#pragma once
// PeriodDateTexts: the texts of the date views: today as "dddd, MMMM dd" (full weekday, full month,
// two-digit day: "Monday, January 01"), and this week as its Monday and Sunday in that format
// joined by " - ". Day and month names come from a table per language; English when none is given.

#include <array>
#include <string>

#include "core/date_time.h"

namespace GameComponents {

class PeriodDateTexts {
  public:
    struct Names {
        std::array<std::string, 7> weekdays;  // Sunday first
        std::array<std::string, 12> months;   // January first
    };
    static const Names& English();

    static std::string Day(const Packs::DateTime& date, const Names& names = English());
    static std::string Today(const Packs::DateTime& now, const Names& names = English()) {
        return Day(now, names);
    }
    static std::string CurrentWeek(const Packs::DateTime& now, const Names& names = English());
};

}  // namespace GameComponents
