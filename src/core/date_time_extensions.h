#pragma once
// DateTimeExtensions: the week a date lies in.

#include "core/date_time.h"

namespace Packs {

struct DateTimeExtensions {
    // Midnight of the last day on or before dt that falls on startOfWeek.
    static DateTime StartOfWeek(const DateTime& dt, DayOfWeek startOfWeek) {
        const int diff = (static_cast<int>(dt.WeekDay()) - static_cast<int>(startOfWeek) + 7) % 7;
        return dt.Date().AddDays(-diff);
    }
    // StartOfWeek plus six days.
    static DateTime EndOfWeek(const DateTime& dt, DayOfWeek startOfWeek) {
        return StartOfWeek(dt, startOfWeek).AddDays(6);
    }
};

}  // namespace Packs
