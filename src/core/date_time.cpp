/*
 * Converts between calendar fields and one count of seconds, leaving the calendar rules to chrono.
 * From turns fields into seconds; the date getters go back through the day index less the epoch
 * offset. Now asks a replaceable source guarded by a mutex, or else the system's local time.
 */
#include "core/date_time.h"

#include <cstdio>
#include <ctime>
#include <mutex>

namespace Packs {

namespace {
using namespace std::chrono;

// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kEpochOffsetDays = 719162;

std::mutex& NowMutex() {
    static std::mutex m;
    return m;
}
std::function<DateTime()>& NowSource() {
    static std::function<DateTime()> source;
    return source;
}
}  // namespace

DateTime DateTime::From(int year, int month, int day, int hour, int minute, int second) {
    // Stored dates may hold any int in any field: the arithmetic is done in 64 bits.
    // Normalise the month first so that month 13 means January of the next year.
    std::int64_t m0 = std::int64_t{month} - 1;
    // The division rounds down, so months below 1 go back a year: month 0 gives m0 = -1, hence
    // year - 1 and, after the wrap below, m0 = 11, December.
    const std::int64_t y = std::int64_t{year} + (m0 >= 0 ? m0 / 12 : -((11 - m0) / 12));
    m0 = ((m0 % 12) + 12) % 12;
    sys_days base = sys_days{std::chrono::year{static_cast<int>(y)} /
                             std::chrono::month{static_cast<unsigned>(m0 + 1)} / 1};
    // The day is added as a count from the first of the month, so 32 January lands on 1 February.
    std::int64_t days = base.time_since_epoch().count() + kEpochOffsetDays + (std::int64_t{day} - 1);
    return FromSeconds(days * 86400 + std::int64_t{hour} * 3600 + std::int64_t{minute} * 60 + second);
}

DateTime DateTime::Now() {
    {
        std::lock_guard<std::mutex> lock(NowMutex());
        // The source runs with the mutex held, so it must not call Now or SetNowSource itself.
        if (NowSource()) return NowSource()();
    }
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return From(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                local.tm_sec);
}

void DateTime::SetNowSource(std::function<DateTime()> source) {
    std::lock_guard<std::mutex> lock(NowMutex());
    NowSource() = std::move(source);
}

year_month_day DateTime::Ymd() const {
    return year_month_day{sys_days{days{DayIndex() - kEpochOffsetDays}}};
}

int DateTime::Year() const {
    return static_cast<int>(Ymd().year());
}
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Ymd().month()));
}
int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Ymd().day()));
}

DayOfWeek DateTime::WeekDay() const {
    weekday wd{sys_days{days{DayIndex() - kEpochOffsetDays}}};
    // c_encoding counts from Sunday = 0, as DayOfWeek does.
    return static_cast<DayOfWeek>(wd.c_encoding());
}

std::string DateTime::ToIsoString() const {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", Year(), Month(), Day(), Hour(),
                  Minute(), Second());
    return buffer;
}

bool DateTime::TryParseIso(const std::string& text, DateTime& out) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    int n = std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%d", &y, &mo, &d, &h, &mi, &s);
    // A date alone means midnight; a time must have all three parts.
    if (n != 3 && n != 6) return false;
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 60)
        return false;
    out = From(y, mo, d, h, mi, s);
    // From rolls 31 April over to 1 May, so the day read back is 1, not 31.
    return out.Day() == d;  // rejects 31 April and friends
}

}  // namespace Packs
