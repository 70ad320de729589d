#pragma once

#include <cstdint>
#include <string>

#include "foundation/DateTime.h"

namespace KivoUtility {

/// The clock behind the game's stored time stamps, server dates in local time, and duration texts.
/// "Now" is the engine's wall clock (engine::Time::WallClock), so tests can fix it.
class TimeHelper {
public:
    static constexpr double SECONDS_PER_DAY = 86400.0;
    /// 1970-01-01 00:00:00.
    static const DateTime mOrginTime;

    /// Local wall-clock seconds since 1970-01-01 00:00:00 (the local date and time minus that date, no zone
    /// conversion), rounded halves to even; a clock outside the unsigned 32-bit range is clamped to it.
    static uint32_t GetTotalSecondsFromOrg();
    /// Unix seconds (UTC) as a local date and time, daylight saving included.
    static DateTime SecondToDate(int64_t second);
    /// second / SECONDS_PER_DAY.
    static double SecondToDays(double second);
    /// The duration in its largest unit and the next one, in the language lang (an ELangType value; any value
    /// but CHS and ZHT is English); "59:59:99" for a negative duration.
    static std::string GetMatchTimeStringEx(float seconds, int32_t lang);
    /// Minutes, seconds and hundredths as "01:23:45"; "59:59:99" for a negative duration.
    static std::string GetMatchTimeString(float seconds);
    /// Whether both Unix times fall on the same local day.
    static bool IsSameDay(uint64_t timestamp1, uint64_t timestamp2);
    /// Whether timestamp2 lies on the local day after timestamp1's.
    static bool IsContinueDay(uint64_t timestamp1, uint64_t timestamp2);
    /// Whether the local date and time now is later than 00:00 of the date; false (logged) for a date that does
    /// not exist.
    static bool CompareNowToTime(int32_t year, int32_t month, int32_t day);
    /// 1970-01-01 00:00:00 advanced by the whole seconds of timeStamp.
    static DateTime GetDateTime(float timeStamp);
    /// The local date and time now.
    static DateTime LocalNow();
};

}  // namespace KivoUtility
