#pragma once
// SerializedDate: a calendar date and time as six int fields. Converting from a DateTime keeps the
// six components (anything finer than a second is dropped); converting back builds the date-time.

#include <string>

#include "core/date_time.h"

namespace Packs {

struct SerializedDate {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int mins = 0;
    int seconds = 0;

    SerializedDate() = default;
    SerializedDate(int year_, int month_, int day_, int hour_, int mins_, int seconds_)
        : year(year_), month(month_), day(day_), hour(hour_), mins(mins_), seconds(seconds_) {}
    explicit SerializedDate(const DateTime& d)
        : year(d.Year()),
          month(d.Month()),
          day(d.Day()),
          hour(d.Hour()),
          mins(d.Minute()),
          seconds(d.Second()) {}

    DateTime ToDateTime() const { return DateTime::From(year, month, day, hour, mins, seconds); }
    bool operator==(const SerializedDate&) const = default;
    // The record's text form: "SerializedDate(2024-03-01 10:15:30)".
    std::string ToString() const;
};

}  // namespace Packs
