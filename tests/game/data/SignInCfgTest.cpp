/*
 * Checks the sign-in rewards, which are kept in one table for odd months and one for even months.
 * The month of the archive's date snapshot selects the table for GetData and GetAllList, and the
 * length of that month limits both the days that can be read and the count of signed days. Loading
 * reads the even table before the odd one and keeps the first row of a day.
 */
#include <gtest/gtest.h>

#include "DataTestEnv.h"
#include "FakeArchive.h"
#include "data/config/SignInCfgMgr.h"
#include "engine/core/Log.h"

namespace {

using KivoUtility::DateTime;

std::vector<uint32_t> Days(const std::vector<SignInCfgMgr::Row>& rows) {
    std::vector<uint32_t> days;
    for (const auto& row : rows) days.push_back(row->mDay);
    return days;
}

class SignInCfgTest : public ::testing::Test {
protected:
    // The capture ends with this function, so its texts are copied into the fixture for the test
    // that checks them. The load needs no month, which is why a test sets one afterwards.
    void SetUp() override {
        engine::LogCapture log;
        loaded = signIn.LoadConfig("Config/SignInSys/SignInCfg");
        texts = log.Texts();
    }
    // FromParts gives an optional that is dereferenced directly, so the parts must form a valid
    // date. Day 10 exists in every month.
    void Month(int32_t year, int32_t month) { archive.dateSnap = *DateTime::FromParts(year, month, 10, 8, 30); }

    DataTestEnv env;
    FakeArchive archive;
    SignInCfgMgr signIn;
    bool loaded = false;
    std::vector<std::string> texts;
};

TEST_F(SignInCfgTest, DaysSortedAndChildrenReadForward) {
    EXPECT_TRUE(loaded);
    Month(2024, 3);
    EXPECT_EQ(Days(signIn.GetAllList()), (std::vector<uint32_t>{1, 2, 3, 4}));
    EXPECT_EQ(signIn.GetData(1)->mRewardCount, 100u);
    EXPECT_TRUE(signIn.GetData(1)->mIsVipEffect);
    EXPECT_FALSE(signIn.GetData(3)->mIsVipEffect);
    // RewardCount stood before RewardItemId: the item is read, the count never.
    EXPECT_EQ(signIn.GetData(2)->mRewardItemID, 10002u);
    EXPECT_EQ(signIn.GetData(2)->mRewardCount, 0u);
    // A Day without children is filed with item 0 and count 0.
    EXPECT_EQ(signIn.GetData(4)->mRewardItemID, 0u);
    EXPECT_EQ(signIn.GetData(4)->mRewardCount, 0u);
    EXPECT_EQ(signIn.GetData(0), nullptr);
    EXPECT_EQ(signIn.GetData(5), nullptr);
    // The first row of a day stays.
    EXPECT_EQ(texts, (std::vector<std::string>{"SignIn EvenMonth Reward repeat: 29", "SignIn OddMonth Reward repeat: 1"}));
}

TEST_F(SignInCfgTest, TheReferenceMonthChoosesTheTable) {
    Month(2024, 3);
    EXPECT_EQ(signIn.GetAllList().size(), 4u);
    Month(2024, 4);
    EXPECT_EQ(Days(signIn.GetAllList()), (std::vector<uint32_t>{1, 29}));
    EXPECT_EQ(signIn.GetData(1)->mRewardItemID, 50001u);
    // Past the month's days there is no row, even where the table has one.
    Month(2023, 2);
    EXPECT_EQ(signIn.GetData(29), nullptr);
    // The even table has a row for day 29 in both years; the leap year makes it reachable.
    Month(2024, 2);
    EXPECT_EQ(signIn.GetData(29)->mRewardItemID, 50002u);
}

TEST_F(SignInCfgTest, SignInDaysStopAtTheMonthsLength) {
    Month(2024, 2);
    // February 2024 has 29 days, so 28 can still rise to 29. The next call is refused, logs the
    // count and leaves it at 29.
    archive.signInDays = 28;
    EXPECT_TRUE(signIn.IncSignInDays());
    EXPECT_EQ(archive.signInDays, 29u);
    engine::LogCapture log;
    EXPECT_FALSE(signIn.IncSignInDays());
    EXPECT_EQ(archive.signInDays, 29u);
    EXPECT_TRUE(log.Has("SignIn Days Inc Error,Days=29"));
    Month(2023, 2);
    // The same limit in a common year: 27 rises to 28, then the count stops.
    archive.signInDays = 27;
    EXPECT_TRUE(signIn.IncSignInDays());
    EXPECT_FALSE(signIn.IncSignInDays());
    Month(2024, 1);
    archive.signInDays = 30;
    EXPECT_TRUE(signIn.IncSignInDays());
    EXPECT_FALSE(signIn.IncSignInDays());
}

TEST_F(SignInCfgTest, AddCfgTakesMonthsOneToTwelve) {
    auto row = std::make_shared<SignInCfg>();
    row->mDay = 20;
    EXPECT_FALSE(signIn.AddCfg(row, 0));
    EXPECT_FALSE(signIn.AddCfg(row, 13));
    EXPECT_FALSE(signIn.AddCfg(nullptr, 5));
    // Month 11 files the row under odd and 12 under even. The same day is accepted twice because
    // repeats are judged within one table, and day 20 is free in both.
    EXPECT_TRUE(signIn.AddCfg(row, 11));
    EXPECT_TRUE(signIn.AddCfg(row, 12));
    EXPECT_EQ(signIn.mSignInCfgOddDict.count(20), 1u);
    EXPECT_EQ(signIn.mSignInCfgEvenDict.count(20), 1u);
    signIn.Clear();
    EXPECT_TRUE(signIn.mSignInCfgOddDict.empty());
    EXPECT_TRUE(signIn.mSignInCfgEvenDict.empty());
}

TEST(SignInCfgLoad, MissingMonthTables) {
    DataTestEnv env;
    struct Case {
        const char* path;
        bool result;
        size_t even, odd;
        const char* message;
    };
    // A failed load keeps what it had read: without the odd table, the one even row stays, while a
    // missing even table stops the load before any row. Month tables that are present but empty
    // count as success and log nothing.
    const std::vector<Case> cases = {
        {"Config/SignIn/NoEven", false, 0, 0, "can not find node: MonthEven"},
        {"Config/SignIn/NoOdd", false, 1, 0, "can not find node: MonthOdd"},
        {"Config/SignIn/EmptyMonths", true, 0, 0, nullptr},
        {"", false, 0, 0, "can not find config File: "},
    };
    for (const Case& c : cases) {
        // A new manager for each case keeps rows of an earlier case out of the counts.
        SignInCfgMgr signIn;
        engine::LogCapture log;
        EXPECT_EQ(signIn.LoadConfig(c.path), c.result) << c.path;
        EXPECT_EQ(signIn.mSignInCfgEvenDict.size(), c.even) << c.path;
        EXPECT_EQ(signIn.mSignInCfgOddDict.size(), c.odd) << c.path;
        if (c.message) EXPECT_TRUE(log.Has(c.message)) << c.path;
        else EXPECT_TRUE(log.Entries().empty()) << c.path;
    }
}

}  // namespace
