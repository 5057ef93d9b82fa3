#include "progress/week_index_object.h"

#include "core/date_time_extensions.h"

namespace GameComponents {

int WeekIndexObject::GetIndex() {
    return IndexOf(clock_.Now());
}

int WeekIndexObject::IndexOf(const Packs::DateTime& date) {
    // Days from the Monday that starts the date's week; 0001-01-01 is a Monday, so this is a
    // multiple of 7.
    const auto monday = Packs::DateTimeExtensions::StartOfWeek(date, Packs::DayOfWeek::Monday);
    return static_cast<int>(monday.DayIndex() / 7);
}

}  // namespace GameComponents
