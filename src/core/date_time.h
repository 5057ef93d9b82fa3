#pragma once
// DateTime: a local calendar date and time of day to the second, stored as seconds since
// 0001-01-01 00:00:00 (proleptic Gregorian), which makes whole-day indexes and comparisons cheap.

#include <chrono>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

namespace Packs {

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
  public:
    constexpr DateTime() = default;
    static DateTime FromSeconds(std::int64_t secondsSinceYearOne) {
        DateTime d;
        d.seconds_ = secondsSinceYearOne;
        return d;
    }
    // Month 1-12, day 1-31; values out of range roll over as in calendar arithmetic.
    static DateTime From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    // The local date and time now. Tests may replace the source with SetNowSource.
    static DateTime Now();
    static void SetNowSource(std::function<DateTime()> source);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>((SecondsOfDay() / 3600)); }
    int Minute() const { return static_cast<int>((SecondsOfDay() / 60) % 60); }
    int Second() const { return static_cast<int>(SecondsOfDay() % 60); }
    DayOfWeek WeekDay() const;

    // Whole days since 0001-01-01 (2024-01-01 is 738885).
    std::int64_t DayIndex() const { return FloorDiv(seconds_, 86400); }
    std::int64_t Seconds() const { return seconds_; }
    DateTime Date() const { return FromSeconds(DayIndex() * 86400); }

    DateTime AddDays(std::int64_t days) const { return FromSeconds(seconds_ + days * 86400); }
    DateTime AddSeconds(std::int64_t s) const { return FromSeconds(seconds_ + s); }

    // "YYYY-MM-DDTHH:MM:SS"
    std::string ToIsoString() const;
    static bool TryParseIso(const std::string& text, DateTime& out);

    constexpr auto operator<=>(const DateTime&) const = default;

  private:
    static constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
        return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
    }
    std::int64_t SecondsOfDay() const { return seconds_ - DayIndex() * 86400; }
    std::chrono::year_month_day Ymd() const;

    std::int64_t seconds_ = 0;
};

inline std::ostream& operator<<(std::ostream& out, const DateTime& d) {
    return out << d.ToIsoString();
}

}  // namespace Packs
