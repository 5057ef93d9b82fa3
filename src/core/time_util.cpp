/*
 * Finds a month's last day by stepping back one day from the first of the following month.
 */
#include "core/time_util.h"

namespace Packs {

DateTime TimeUtil::lastDayOfMonth(const DateTime& date, bool isAllowInFuture, const DateTime& now) {
    DateTime last = DateTime::From(date.Year(), date.Month() + 1, 1).AddDays(-1);
    if (!isAllowInFuture && last.DayIndex() > now.DayIndex()) return now.Date();
    return last;
}

}  // namespace Packs
