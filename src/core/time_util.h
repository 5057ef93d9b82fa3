#pragma once

#include "core/date_time.h"

namespace Packs {

struct TimeUtil {
    // Equal year, month and day.
    static bool IsSameDay(const DateTime& a, const DateTime& b) { return a.DayIndex() == b.DayIndex(); }
    // The date's day is after today's.
    static bool IsInFutureDay(const DateTime& date, const DateTime& now = DateTime::Now()) {
        return date.DayIndex() > now.DayIndex();
    }
    // The last day (midnight) of the date's month, capped at today unless isAllowInFuture.
    static DateTime lastDayOfMonth(const DateTime& date, bool isAllowInFuture,
                                   const DateTime& now = DateTime::Now());
    // The first day (midnight) of the date's month.
    static DateTime FirstDayOfMonth(const DateTime& date) {
        return DateTime::From(date.Year(), date.Month(), 1);
    }
    // dateCompare lies in a later month than date.
    static bool isFutureMonth(const DateTime& date, const DateTime& dateCompare) {
        return dateCompare.Year() * 12 + dateCompare.Month() > date.Year() * 12 + date.Month();
    }
};

}  // namespace Packs
