#pragma once

#include <cstdint>

#include "foundation/DateTime.h"

namespace KivoUtility {

/// Whole seconds counted from 1970-01-01 00:00:00 with no zone conversion: a UTC date gives Unix seconds, a local
/// date local wall-clock seconds. Conversions never fail towards the caller: they log and give their default.
class UnixTime {
public:
    /// 1970-01-01 00:00:00.
    static const DateTime UNIX_BASE_TIME;

    /// Seconds from UNIX_BASE_TIME to the date, rounded to the nearest second (halves to even).
    static int64_t DateTimeToTimestamp(DateTime time);
    /// As DateTimeToTimestamp, with defaultTime as the failure result.
    static int64_t TryDateTimeToTimestamp(DateTime time, int64_t defaultTime);
    /// UNIX_BASE_TIME plus the seconds; a result outside the representable dates is logged and gives UNIX_BASE_TIME.
    static DateTime TimestampToDateTime(int64_t timestamp);
    /// As TimestampToDateTime, with defaultTime as the failure result.
    static DateTime TryTimestampToDateTime(int64_t timestamp, DateTime defaultTime);
    /// TimestampToDateTime plus the device zone's standard offset from UTC (no daylight saving).
    static DateTime TimestampToLocalDateTime(int64_t timestamp);
    /// Unix seconds of the current UTC time.
    static uint64_t GetTimestamp();

    UnixTime() = default;
    explicit UnixTime(int64_t timestamp) : mTimestamp(timestamp) {}
    explicit UnixTime(DateTime time) : mTimestamp(DateTimeToTimestamp(time)) {}

    /// The seconds held.
    int64_t pValue() const { return mTimestamp; }
    void pValue(int64_t timestamp) { mTimestamp = timestamp; }
    /// The seconds held as a date.
    DateTime pDateTimeValue() const { return TimestampToDateTime(mTimestamp); }
    void pDateTimeValue(DateTime time) { mTimestamp = DateTimeToTimestamp(time); }
    /// The date held; when it is not representable, logs, stores defaultTime and gives it.
    DateTime TryGetDateTimeAndFix(DateTime defaultTime);

private:
    int64_t mTimestamp = 0;
};

}  // namespace KivoUtility
