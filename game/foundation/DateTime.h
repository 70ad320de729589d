#pragma once

#include <compare>
#include <cstdint>
#include <optional>

namespace KivoUtility {

/// A calendar date and time without a zone, from 0001-01-01 to 9999-12-31, counted in 100-nanosecond ticks.
class DateTime {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerDay = 86'400 * TicksPerSecond;
    /// The last tick of 9999-12-31.
    static constexpr int64_t MaxTicks = 3'652'059 * TicksPerDay - 1;

    /// 0001-01-01 00:00:00.
    DateTime() = default;

    /// The date of the given fields; none when a field is out of its range or the day does not exist.
    static std::optional<DateTime> FromParts(int32_t year, int32_t month, int32_t day, int32_t hour = 0, int32_t minute = 0,
                                             int32_t second = 0, int32_t millisecond = 0);
    /// The date of a tick count; none outside the representable dates.
    static std::optional<DateTime> FromTicks(int64_t ticks);
    /// 1970-01-01 00:00:00.
    static DateTime UnixEpoch();
    /// Whether the year has a 29th of February.
    static bool IsLeapYear(int32_t year);
    /// Days of the month in that year.
    static int32_t DaysInMonth(int32_t year, int32_t month);

    /// Ticks since 0001-01-01 00:00:00.
    int64_t Ticks() const { return mTicks; }
    int32_t Year() const;
    int32_t Month() const;
    int32_t Day() const;
    int32_t Hour() const;
    int32_t Minute() const;
    int32_t Second() const;
    int32_t Millisecond() const;
    /// 0 for Sunday to 6 for Saturday.
    int32_t DayOfWeek() const;
    /// The same day at 00:00:00.
    DateTime Date() const;

    /// This date moved by the ticks; none when the result is not representable.
    std::optional<DateTime> AddTicks(int64_t ticks) const;
    /// This date moved by the seconds (rounded to the nearest millisecond); none when not representable.
    std::optional<DateTime> AddSeconds(double seconds) const;

    auto operator<=>(const DateTime&) const = default;

private:
    explicit DateTime(int64_t ticks) : mTicks(ticks) {}
    void Civil(int32_t& year, int32_t& month, int32_t& day) const;

    int64_t mTicks = 0;
};

}  // namespace KivoUtility
