/*
 * Converts between dates and whole seconds from 1970-01-01, working in DateTime ticks. The static
 * functions do the work, and the UnixTime object holds one second count and calls them. Dates that
 * cannot be represented are logged and replaced by a fallback, so callers get a usable date in
 * each case.
 */
#include "foundation/UnixTime.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/LocalZone.h"

namespace KivoUtility {

namespace {

constexpr const char* kUnrepresentable =
    "System.ArgumentOutOfRangeException: The added or subtracted value results in an un-representable DateTime. "
    "(Parameter 'value')";

}  // namespace

const DateTime UnixTime::UNIX_BASE_TIME = DateTime::UnixEpoch();

int64_t UnixTime::DateTimeToTimestamp(DateTime time) { return TryDateTimeToTimestamp(time, 0); }

int64_t UnixTime::TryDateTimeToTimestamp(DateTime time, int64_t)
{
    // Every representable date has a whole-second count that fits, so this cannot fail.
    int64_t ticks = time.Ticks() - UNIX_BASE_TIME.Ticks();
    // Division cuts toward zero, so for dates before 1970 the remainder is negative; the branch
    // below moves it to 0 or more and lowers the second to match.
    int64_t seconds = ticks / DateTime::TicksPerSecond;
    int64_t rest = ticks % DateTime::TicksPerSecond;
    if (rest < 0) {
        rest += DateTime::TicksPerSecond;
        --seconds;
    }
    const int64_t half = DateTime::TicksPerSecond / 2;
    // For -1.5 s the step above leaves -2 and a rest of exactly half; -2 is even, so it stays. For
    // 1.5 s, 1 is odd and goes up to 2.
    if (rest > half || (rest == half && seconds % 2 != 0)) ++seconds;
    return seconds;
}

DateTime UnixTime::TimestampToDateTime(int64_t timestamp) { return TryTimestampToDateTime(timestamp, UNIX_BASE_TIME); }

DateTime UnixTime::TryTimestampToDateTime(int64_t timestamp, DateTime defaultTime)
{
    // Checked before multiplying, since the product could overflow int64_t.
    if (timestamp > DateTime::MaxTicks / DateTime::TicksPerSecond || timestamp < -DateTime::MaxTicks / DateTime::TicksPerSecond) {
        engine::Log::Error(kUnrepresentable);
        return defaultTime;
    }
    std::optional<DateTime> result = UNIX_BASE_TIME.AddTicks(timestamp * DateTime::TicksPerSecond);
    if (!result) {
        engine::Log::Error(kUnrepresentable);
        return defaultTime;
    }
    return *result;
}

DateTime UnixTime::TimestampToLocalDateTime(int64_t timestamp)
{
    DateTime utc = TimestampToDateTime(timestamp);
    std::optional<DateTime> local = utc.AddTicks(LocalZone::StandardOffset() * DateTime::TicksPerSecond);
    if (!local) {
        engine::Log::Error(kUnrepresentable);
        return utc;
    }
    return *local;
}

uint64_t UnixTime::GetTimestamp()
{
    double now = std::nearbyint(engine::Time::WallClock());
    // Converting a negative double to an unsigned type is undefined, so a clock before 1970 gives
    // 0.
    return now <= 0 ? 0 : static_cast<uint64_t>(now);
}

DateTime UnixTime::TryGetDateTimeAndFix(DateTime defaultTime)
{
    DateTime result = TryTimestampToDateTime(mTimestamp, defaultTime);
    // Getting defaultTime back may mean failure or that this very date is held. Only when the held
    // seconds differ from the default's was it a failure, and only then is the value replaced.
    if (result == defaultTime && mTimestamp != DateTimeToTimestamp(defaultTime)) pDateTimeValue(defaultTime);
    return result;
}

}  // namespace KivoUtility
