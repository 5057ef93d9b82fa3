/*
 * Turns a date into its day number, taking the clock's current date for GetIndex.
 */
#include "progress/day_index_object.h"

namespace GameComponents {

int DayIndexObject::GetIndex() {
    return IndexOf(clock_.Now());
}

int DayIndexObject::IndexOf(const Packs::DateTime& date) {
    return static_cast<int>(date.DayIndex());
}

}  // namespace GameComponents
