/*
 * Builds the date texts from a name table: Day formats one date, and CurrentWeek finds the week's
 * Monday and formats both ends through Day.
 */
#include "progress/period_date_texts.h"

#include <cstdio>

#include "core/date_time_extensions.h"

namespace GameComponents {

const PeriodDateTexts::Names& PeriodDateTexts::English() {
    static const Names names{{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
                             {"January", "February", "March", "April", "May", "June", "July", "August",
                              "September", "October", "November", "December"}};
    return names;
}

std::string PeriodDateTexts::Day(const Packs::DateTime& date, const Names& names) {
    char day[8];
    std::snprintf(day, sizeof day, "%02d", date.Day());
    // The weekday value indexes a table that starts with Sunday, while months count from 1 and
    // need the shift: January is 1 and reads entry 0.
    return names.weekdays[static_cast<std::size_t>(date.WeekDay())] + ", " +
           names.months[static_cast<std::size_t>(date.Month() - 1)] + " " + day;
}

std::string PeriodDateTexts::CurrentWeek(const Packs::DateTime& now, const Names& names) {
    // For Wednesday, January 03 the week starts on Monday, January 01, and six days later gives
    // Sunday, January 07.
    const auto monday = Packs::DateTimeExtensions::StartOfWeek(now, Packs::DayOfWeek::Monday);
    return Day(monday, names) + " - " + Day(monday.AddDays(6), names);
}

}  // namespace GameComponents
