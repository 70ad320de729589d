/*
 * Represents a date and time as one tick count from midnight of 0001-01-01 and derives all
 * calendar fields from it on demand. FromParts checks the fields and converts them through
 * DaysFromCivil; Civil goes the other way through CivilFromDays. The clock fields need only
 * division and remainder. Factories and additions that could leave the range 0 to MaxTicks return
 * nullopt instead.
 */
#include "foundation/DateTime.h"

#include <cmath>

namespace KivoUtility {

namespace {

// Days from 0001-01-01 to the civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d)
{
    // January and February count as the end of the previous year, so years start in March and the
    // leap day falls last. For 0001-01-01, y becomes 0, doy and doe are 306, and the result is 306
    // - 719468 + 719162 = 0.
    y -= m <= 2 ? 1 : 0;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719162 days lie between 0001-01-01 and 1970-01-01; the formula counts from 1970-01-01 minus 719468.
    return era * 146097 + doe - 719468 + 719162;
}

void CivilFromDays(int64_t days, int32_t& year, int32_t& month, int32_t& day)
{
    // Inverse of DaysFromCivil, working in the same March-based 400-year cycles of 146097 days.
    // Day 0 gives z = 306, yoe = 0 and mp = 10, hence day 1, month 1 and, after the January
    // correction, year 1.
    int64_t z = days - 719162 + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int32_t>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int32_t>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int32_t>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

}  // namespace

bool DateTime::IsLeapYear(int32_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int32_t DateTime::DaysInMonth(int32_t year, int32_t month)
{
    static constexpr int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Guards the array index below; month 0 would otherwise read before the table.
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

std::optional<DateTime> DateTime::FromParts(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                                            int32_t millisecond)
{
    // The month is tested before DaysInMonth is called, and the year limits keep the tick product
    // within int64_t.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 || millisecond > 999) {
        return std::nullopt;
    }
    int64_t ticks = DaysFromCivil(year, month, day) * TicksPerDay +
                    ((static_cast<int64_t>(hour) * 60 + minute) * 60 + second) * TicksPerSecond + millisecond * TicksPerMillisecond;
    return DateTime(ticks);
}

std::optional<DateTime> DateTime::FromTicks(int64_t ticks)
{
    if (ticks < 0 || ticks > MaxTicks) return std::nullopt;
    return DateTime(ticks);
}

DateTime DateTime::UnixEpoch() { return DateTime(719162 * TicksPerDay); }

void DateTime::Civil(int32_t& year, int32_t& month, int32_t& day) const { CivilFromDays(mTicks / TicksPerDay, year, month, day); }

int32_t DateTime::Year() const
{
    int32_t y = 0, m = 0, d = 0;
    Civil(y, m, d);
    return y;
}

int32_t DateTime::Month() const
{
    int32_t y = 0, m = 0, d = 0;
    Civil(y, m, d);
    return m;
}

int32_t DateTime::Day() const
{
    int32_t y = 0, m = 0, d = 0;
    Civil(y, m, d);
    return d;
}

// Whole hours since the start, reduced to the current day: one day and five hours is 29, and 29 %
// 24 = 5.
int32_t DateTime::Hour() const { return static_cast<int32_t>(mTicks / (3600 * TicksPerSecond) % 24); }
int32_t DateTime::Minute() const { return static_cast<int32_t>(mTicks / (60 * TicksPerSecond) % 60); }
int32_t DateTime::Second() const { return static_cast<int32_t>(mTicks / TicksPerSecond % 60); }
int32_t DateTime::Millisecond() const { return static_cast<int32_t>(mTicks / TicksPerMillisecond % 1000); }
// 0001-01-01 was a Monday.
int32_t DateTime::DayOfWeek() const { return static_cast<int32_t>((mTicks / TicksPerDay + 1) % 7); }
DateTime DateTime::Date() const { return DateTime(mTicks - mTicks % TicksPerDay); }

std::optional<DateTime> DateTime::AddTicks(int64_t ticks) const
{
    // Compares against the remaining room instead of adding first, so a huge argument cannot
    // overflow the sum.
    if (ticks > MaxTicks - mTicks || ticks < -mTicks) return std::nullopt;
    return DateTime(mTicks + ticks);
}

std::optional<DateTime> DateTime::AddSeconds(double seconds) const
{
    // Rounds to whole milliseconds, halves away from zero, since the later cast truncates: 0.0625
    // gives 62.5 + 0.5 = 63, and -0.0625 gives -63.
    double millis = seconds * 1000.0 + (seconds >= 0 ? 0.5 : -0.5);
    // NaN, infinities and oversized values must be rejected before the cast to int64_t, which is
    // undefined for them. AddTicks then checks the actual sum.
    if (!std::isfinite(millis) || std::fabs(millis) > static_cast<double>(MaxTicks / TicksPerMillisecond)) return std::nullopt;
    return AddTicks(static_cast<int64_t>(millis) * TicksPerMillisecond);
}

}  // namespace KivoUtility
