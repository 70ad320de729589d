/*
 * Checks time conversion and duration texts against hand-computed values. Tests that depend on the
 * zone or the clock use the TimeTest fixture, calling Zone and Now before the function under test;
 * the rest use plain TEST because their results depend on neither. TimeHelper works in local time,
 * while UnixTime counts without a zone except where its name says local. Out-of-range input is
 * expected to clamp, fall back or give an empty result.
 */
#include "foundation/TimeHelper.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "foundation/UnixTime.h"

using namespace KivoUtility;

namespace {

// Runs a test under a fixed zone and a fixed wall clock, restoring the zone afterwards.
class TimeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The value is copied because the pointer from getenv may stop being valid once setenv
        // changes the variable. mHadZone records whether it existed, since an unset TZ and an
        // empty one mean different things.
        const char* tz = std::getenv("TZ");
        mHadZone = tz != nullptr;
        if (tz) mZone = tz;
        mRuntime.MakeCurrent();
    }
    void TearDown() override
    {
        if (mHadZone) {
            setenv("TZ", mZone.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    void Zone(const char* tz)
    {
        setenv("TZ", tz, 1);
        // The C library must be told to read TZ again; localtime_r, for one, need not notice the
        // change by itself.
        tzset();
    }
    void Now(double unixSeconds)
    {
        // The number is captured by value, so the clock stands still at it after Now has returned.
        mRuntime.SetWallClock([unixSeconds] { return unixSeconds; });
    }

    engine::Runtime mRuntime;
    bool mHadZone = false;
    std::string mZone;
};

DateTime Date(int32_t y, int32_t mo, int32_t d, int32_t h = 0, int32_t mi = 0, int32_t s = 0)
{
    // Pass only dates that exist: the result is dereferenced directly, and FromParts gives nothing
    // for a date such as 2023-02-29.
    return *DateTime::FromParts(y, mo, d, h, mi, s);
}

}  // namespace

TEST_F(TimeTest, TotalSecondsFromOrgIsLocalWallClockInEveryZone)
{
    // 08:00:00 local time on 1970-01-02 is 32 hours of local wall-clock seconds whatever the zone.
    struct Case {
        const char* zone;
        double utcOfLocal8am;
    };
    // POSIX zone strings count westward, so CST-8 is UTC+8 and EST5 is UTC-5. 08:00 local on 2
    // January is therefore 00:00 UTC in the first and 13:00 UTC in the second.
    const Case cases[] = {{"UTC0", 86400 + 8 * 3600}, {"CST-8", 86400}, {"EST5", 86400 + 13 * 3600}};
    for (const Case& c : cases) {
        Zone(c.zone);
        Now(c.utcOfLocal8am);
        EXPECT_EQ(TimeHelper::GetTotalSecondsFromOrg(), 32u * 3600u) << c.zone;
    }
    Zone("CST-8");
    Now(1000.5);
    EXPECT_EQ(TimeHelper::GetTotalSecondsFromOrg(), 28800u + 1000u);  // halves to even
    Now(1001.5);
    EXPECT_EQ(TimeHelper::GetTotalSecondsFromOrg(), 28800u + 1002u);
}

TEST_F(TimeTest, TotalSecondsFromOrgClampsOutsideTheUnsignedRange)
{
    Zone("UTC0");
    Now(-5000);
    EXPECT_EQ(TimeHelper::GetTotalSecondsFromOrg(), 0u);
    // This is 1000 seconds past 2^32; a plain wrap-around would give 1000 instead of the maximum.
    Now(4294967296.0 + 1000);
    EXPECT_EQ(TimeHelper::GetTotalSecondsFromOrg(), 4294967295u);
}

TEST_F(TimeTest, SecondToDateConvertsServerTimeToLocal)
{
    Zone("CST-8");
    EXPECT_EQ(TimeHelper::SecondToDate(0), Date(1970, 1, 1, 8));
    // Daylight saving is included: New York in July is UTC-4.
    Zone("EST5EDT,M3.2.0,M11.1.0");
    // 1720000000 is 09:46:40 UTC on that day, so four hours less gives 05:46:40.
    EXPECT_EQ(TimeHelper::SecondToDate(1720000000), Date(2024, 7, 3, 5, 46, 40));
    EXPECT_DOUBLE_EQ(TimeHelper::SecondToDays(129600), 1.5);
}

TEST_F(TimeTest, SameAndContinueDays)
{
    Zone("CST-8");
    const uint64_t t = 1720000000;  // 2024-07-03 17:46:40 local
    EXPECT_TRUE(TimeHelper::IsContinueDay(t, t + 86400));
    EXPECT_FALSE(TimeHelper::IsContinueDay(t, t));
    // Six hours after 17:46:40 is 23:46:40, still the same local day; seven hours is 00:46:40 on
    // the next. Counted in UTC, both would fall on the same day.
    EXPECT_TRUE(TimeHelper::IsSameDay(t, t + 6 * 3600));
    EXPECT_FALSE(TimeHelper::IsSameDay(t, t + 7 * 3600));
}

TEST_F(TimeTest, CompareNowToTime)
{
    Zone("CST-8");
    Now(1720000000);
    EXPECT_TRUE(TimeHelper::CompareNowToTime(2024, 7, 3));
    EXPECT_FALSE(TimeHelper::CompareNowToTime(2024, 7, 4));
    engine::LogCapture cap;
    // 30 February does not exist, so the comparison is false and one entry is logged.
    EXPECT_FALSE(TimeHelper::CompareNowToTime(2024, 2, 30));
    EXPECT_EQ(cap.Count(), 1u);
}

TEST(TimeHelper, DurationTextsPerLanguage)
{
    struct Case {
        float seconds;
        int32_t lang;
        const char* want;
    };
    const float dayHourMinuteSecond = 86400 + 3600 + 60 + 1;
    // At most two units appear, and the second must directly follow the first: two days and 120
    // seconds give just 2天, because the hours are zero. Bare seconds round up without carrying, so
    // 59.2 becomes 60秒 and 0.3 becomes 1秒, but beside minutes they are cut: 61.5 gives 1 m 1 s.
    // Languages 0 and 7 use the same form as 3, and negative input gives a fixed text.
    const Case cases[] = {
        {dayHourMinuteSecond, 2, "1天1時"},
        {3600, 2, "1時"},
        {3660, 2, "1時1分"},
        {59.2f, 2, "60秒"},
        {-1, 2, "59:59:99"},
        {dayHourMinuteSecond, 1, "1天1时"},
        {2 * 86400 + 120, 1, "2天"},
        {7200 + 300 + 9, 1, "2时5分"},
        {125, 1, "2分5秒"},
        {120, 1, "2分"},
        {0.3f, 1, "1秒"},
        {0, 1, "0秒"},
        {86400, 3, "1 d"},
        {125, 3, "2 m 5 s"},
        {61.5f, 3, "1 m 1 s"},
        {90000, 3, "1 d 1 h"},
        {3660, 0, "1 h 1 m"},
        {7200, 7, "2 h"},
        {45, 3, "45 s"},
        {-0.5f, 3, "59:59:99"},
    };
    for (const Case& c : cases) EXPECT_EQ(TimeHelper::GetMatchTimeStringEx(c.seconds, c.lang), c.want) << c.seconds << " " << c.lang;
}

TEST(TimeHelper, RaceTimeText)
{
    // The last pair is hundredths, cut and not rounded: .456 gives 45.
    EXPECT_EQ(TimeHelper::GetMatchTimeString(83.456f), "01:23:45");
    EXPECT_EQ(TimeHelper::GetMatchTimeString(-1), "59:59:99");
    // 3725.5 seconds are 62 minutes and 5.5 seconds; whole hours are dropped, leaving 02.
    EXPECT_EQ(TimeHelper::GetMatchTimeString(3725.5f), "02:05:50");
    EXPECT_EQ(TimeHelper::GetMatchTimeString(0), "00:00:00");
}

TEST(TimeHelper, GetDateTimeAdvancesFromTheOrigin)
{
    // The fraction of a second is discarded, or the result would not equal midnight exactly.
    EXPECT_EQ(TimeHelper::GetDateTime(86400.7f), Date(1970, 1, 2));
}

TEST_F(TimeTest, UnixTimeCountsWithoutZones)
{
    Zone("CST-8");
    EXPECT_EQ(UnixTime::DateTimeToTimestamp(Date(1970, 1, 2)), 86400);
    EXPECT_EQ(UnixTime::TimestampToDateTime(86400), Date(1970, 1, 2));
    EXPECT_EQ(UnixTime::DateTimeToTimestamp(Date(1969, 12, 31)), -86400);
    // Half seconds round to the even neighbour: 0.5 gives 0 and 1.5 gives 2.
    EXPECT_EQ(UnixTime::DateTimeToTimestamp(*DateTime::FromParts(1970, 1, 1, 0, 0, 0, 500)), 0);
    EXPECT_EQ(UnixTime::DateTimeToTimestamp(*DateTime::FromParts(1970, 1, 1, 0, 0, 1, 500)), 2);
    EXPECT_EQ(UnixTime::TimestampToLocalDateTime(0), Date(1970, 1, 1, 8));
    Now(1720000000.4);
    EXPECT_EQ(UnixTime::GetTimestamp(), 1720000000u);

    engine::LogCapture cap;
    // This many seconds is over 12,000 years, past the year 9999 that DateTime can hold, so the
    // base time comes back and one entry is logged.
    EXPECT_EQ(UnixTime::TimestampToDateTime(400000000000LL), UnixTime::UNIX_BASE_TIME);
    EXPECT_EQ(cap.Count(), 1u);

    UnixTime stamp(Date(2000, 1, 1));
    EXPECT_EQ(stamp.pValue(), 946684800);
    EXPECT_EQ(stamp.pDateTimeValue(), Date(2000, 1, 1));
    // Some 3,000 years before 1970 lies before year 1. TryGetDateTimeAndFix then returns the
    // fallback date and also stores its timestamp, so the object is valid afterwards.
    stamp.pValue(-100000000000LL);
    EXPECT_EQ(stamp.TryGetDateTimeAndFix(Date(2001, 1, 1)), Date(2001, 1, 1));
    EXPECT_EQ(stamp.pValue(), 978307200);
}

TEST(DateTime, CalendarFields)
{
    DateTime d = Date(2024, 2, 29, 13, 45, 7);
    EXPECT_EQ(d.Year(), 2024);
    EXPECT_EQ(d.Month(), 2);
    EXPECT_EQ(d.Day(), 29);
    EXPECT_EQ(d.Hour(), 13);
    EXPECT_EQ(d.Minute(), 45);
    EXPECT_EQ(d.Second(), 7);
    // 29 February 2024 was a Thursday, so days count from Sunday as 0.
    EXPECT_EQ(d.DayOfWeek(), 4);
    EXPECT_FALSE(DateTime::FromParts(2023, 2, 29));
    EXPECT_EQ(Date(1, 1, 1).Ticks(), 0);
    // The last whole second plus one second less a tick is the largest value, so the range runs
    // from 0 to MaxTicks inclusive.
    EXPECT_EQ(Date(9999, 12, 31, 23, 59, 59).Ticks() + DateTime::TicksPerSecond - 1, DateTime::MaxTicks);
    EXPECT_FALSE(Date(9999, 12, 31).AddSeconds(86400));
}
