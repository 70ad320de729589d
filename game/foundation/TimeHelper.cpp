/*
 * Turns the engine's wall clock and stored Unix seconds into local dates, compares days, and
 * writes durations as text. Local results add the LocalZone offset for the moment in question and
 * then count from 1970-01-01. Both duration texts first split the seconds with ToDuration and then
 * fill a format string. Values are clamped before narrowing conversions where they could leave the
 * target range, and dates that cannot be represented fall back to the 1970 base date.
 */
#include "foundation/TimeHelper.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/ELangType.h"
#include "foundation/LocalZone.h"
#include "foundation/StringFormat.h"
#include "foundation/UnixTime.h"

namespace KivoUtility {

namespace {

struct Duration {
    int64_t days = 0;
    int32_t hours = 0;
    int32_t minutes = 0;
    int32_t seconds = 0;
    int32_t milliseconds = 0;
};

// The duration rounded to the nearest millisecond.
Duration ToDuration(float seconds)
{
    double millis = std::floor(static_cast<double>(seconds) * 1000.0 + 0.5);
    // Capped while still a double, because converting a value too large for int64_t is undefined.
    millis = std::min(millis, static_cast<double>(std::numeric_limits<int64_t>::max() / 2));
    auto total = static_cast<int64_t>(millis);
    Duration d;
    // Each step takes the remainder as one unit and carries the quotient on: 3725.25 s is 3725250
    // ms, which gives 250 ms, 5 s, 2 min, 1 h and 0 days.
    d.milliseconds = static_cast<int32_t>(total % 1000);
    total /= 1000;
    d.seconds = static_cast<int32_t>(total % 60);
    total /= 60;
    d.minutes = static_cast<int32_t>(total % 60);
    total /= 60;
    d.hours = static_cast<int32_t>(total % 24);
    d.days = total / 24;
    return d;
}

// Format strings for one language. The single-unit forms are used when the next smaller unit is
// zero.
struct DurationTexts {
    const char* dayHour;
    const char* day;
    const char* hourMinute;
    const char* hour;
    const char* minuteSecond;
    const char* minute;
    const char* second;
};

constexpr DurationTexts kChs{"{0}天{1:0}时", "{0}天", "{0}时{1:0}分", "{0}时", "{0}分{1:0}秒", "{0}分", "{0:0}秒"};
constexpr DurationTexts kZht{"{0}天{1:0}時", "{0}天", "{0}時{1:0}分", "{0}時", "{0}分{1:0}秒", "{0}分", "{0:0}秒"};
constexpr DurationTexts kEng{"{0} d {1:0} h", "{0} d", "{0} h {1:0} m", "{0} h", "{0} m {1:0} s", "{0} m", "{0:0} s"};

constexpr const char* kNegativeDuration = "59:59:99";

}  // namespace

const DateTime TimeHelper::mOrginTime = DateTime::UnixEpoch();

uint32_t TimeHelper::GetTotalSecondsFromOrg()
{
    double utc = engine::Time::WallClock();
    double whole = std::floor(utc);
    // An infinite or NaN clock cannot be cast to an integer, so the zone lookup gets a bound of
    // the 32-bit range instead.
    if (!std::isfinite(utc)) whole = utc < 0 ? 0 : 4294967295.0;
    double local = std::nearbyint(utc + static_cast<double>(LocalZone::OffsetAt(static_cast<int64_t>(std::clamp(whole, -1e15, 1e15)))));
    // Written as a negation so that NaN also ends here and gives 0.
    if (!(local > 0)) return 0;
    if (local >= 4294967295.0) return std::numeric_limits<uint32_t>::max();
    return static_cast<uint32_t>(local);
}

DateTime TimeHelper::SecondToDate(int64_t second)
{
    // Holding the seconds to about half the tick range leaves room for the zone offset and keeps
    // the multiplication by TicksPerSecond from overflowing.
    constexpr int64_t kLimit = DateTime::MaxTicks / DateTime::TicksPerSecond - 2 * 86400;
    int64_t clamped = std::clamp(second, -kLimit / 2, kLimit / 2);
    std::optional<DateTime> local =
        UnixTime::UNIX_BASE_TIME.AddTicks((clamped + LocalZone::OffsetAt(clamped)) * DateTime::TicksPerSecond);
    return local ? *local : UnixTime::UNIX_BASE_TIME;
}

double TimeHelper::SecondToDays(double second) { return second / SECONDS_PER_DAY; }

std::string TimeHelper::GetMatchTimeStringEx(float seconds, int32_t lang)
{
    // Negative values leave first, so the remainders in ToDuration are not negative.
    if (seconds < 0) return kNegativeDuration;
    const DurationTexts& texts = lang == static_cast<int32_t>(ELangType::CHS)   ? kChs
                                 : lang == static_cast<int32_t>(ELangType::ZHT) ? kZht
                                                                                : kEng;
    Duration d = ToDuration(seconds);
    // At most two units are shown and the rest is dropped: 3725.25 s in English gives "1 h 2 m",
    // without the 5 seconds. When the second unit is zero it is left out, even if smaller ones are
    // not.
    if (d.days > 0) return d.hours > 0 ? StringFormat::Format(texts.dayHour, d.days, d.hours) : StringFormat::Format(texts.day, d.days);
    if (d.hours > 0) {
        return d.minutes > 0 ? StringFormat::Format(texts.hourMinute, d.hours, d.minutes) : StringFormat::Format(texts.hour, d.hours);
    }
    if (d.minutes > 0) {
        return d.seconds > 0 ? StringFormat::Format(texts.minuteSecond, d.minutes, d.seconds)
                             : StringFormat::Format(texts.minute, d.minutes);
    }
    // Only the last unit rounds up, so a countdown never shows 0 while time is left.
    return StringFormat::Format(texts.second, d.seconds + (d.milliseconds > 0 ? 1 : 0));
}

std::string TimeHelper::GetMatchTimeString(float seconds)
{
    if (seconds < 0) return kNegativeDuration;
    Duration d = ToDuration(seconds);
    // Hundredths are cut, not rounded: 83.456 s has 456 ms left over and shows as "01:23:45".
    return StringFormat::Format("{0:00}:{1:00}:{2:00}", d.minutes, d.seconds, d.milliseconds / 10);
}

bool TimeHelper::IsSameDay(uint64_t timestamp1, uint64_t timestamp2)
{
    // A value above the int64_t maximum would turn negative in a plain cast and land before 1970.
    auto clamp = [](uint64_t t) { return static_cast<int64_t>(std::min<uint64_t>(t, std::numeric_limits<int64_t>::max())); };
    return SecondToDate(clamp(timestamp1)).Date() == SecondToDate(clamp(timestamp2)).Date();
}

bool TimeHelper::IsContinueDay(uint64_t timestamp1, uint64_t timestamp2)
{
    // Moves the first time on by 24 hours and compares calendar days, so 23:00 and 01:00 the next
    // morning count as consecutive although only two hours apart.
    return timestamp1 < timestamp2 && IsSameDay(timestamp1 + 86400, timestamp2);
}

bool TimeHelper::CompareNowToTime(int32_t year, int32_t month, int32_t day)
{
    std::optional<DateTime> date = DateTime::FromParts(year, month, day);
    if (!date) {
        engine::Log::Error("Year, Month, and Day parameters describe an un-representable DateTime.");
        return false;
    }
    // The comparison is strict, so exactly 00:00 of the date gives false.
    return LocalNow() > *date;
}

DateTime TimeHelper::GetDateTime(float timeStamp)
{
    // Cuts toward zero: 1.9 becomes 1 and -1.9 becomes -1.
    double whole = std::trunc(static_cast<double>(timeStamp));
    std::optional<DateTime> result = mOrginTime.AddSeconds(whole);
    return result ? *result : mOrginTime;
}

DateTime TimeHelper::LocalNow()
{
    double utc = engine::Time::WallClock();
    double whole = std::floor(utc);
    int64_t offset = LocalZone::OffsetAt(static_cast<int64_t>(whole));
    // The offset is looked up for the whole second, but the clock's fraction is kept in the
    // result.
    std::optional<DateTime> local = UnixTime::UNIX_BASE_TIME.AddSeconds(utc + static_cast<double>(offset));
    return local ? *local : UnixTime::UNIX_BASE_TIME;
}

}  // namespace KivoUtility
