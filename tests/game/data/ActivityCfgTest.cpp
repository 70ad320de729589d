/*
 * Tests the activity table through its three ways in: the newer server list, the older server list
 * and the config file. Each test fills its own collector and reads the rows back through GetData,
 * GetAllCount or GetAllList. Together they pin down that a good load replaces the whole table, a
 * failed one leaves it alone, and the sources differ in how they carry dates and rewards.
 */
#include <gtest/gtest.h>

#include "DataTestEnv.h"
#include "data/config/ActivityCfgCollector.h"
#include "engine/core/Log.h"
#include "foundation/StringEx.h"
#include "net/messages/ActivityInfo.h"
#include "net/messages/ActivityUnit.h"

namespace {

// Builds a server entry whose fixed numbers the field test looks for again: type 1004 becomes
// UnlockGun, action type 4 JumpOrAcptReward and action 2 Page_GunChoose. The title carries the id,
// so rows can be told apart.
ActivityInfo Info(int32_t id, std::vector<uint32_t> items = {}, std::vector<uint32_t> counts = {}) {
    ActivityInfo info;
    info.m_Id = id;
    info.m_Type = 1004;
    info.m_Param = 30002;
    info.m_BtnActionType = 4;
    info.m_BtnAction = 2;
    info.m_BeginTime = 1710504000;
    info.m_EndTime = 1711108800;
    info.m_ItemType = std::move(items);
    info.m_ItemValue = std::move(counts);
    info.m_Title = "Title " + std::to_string(id);
    info.m_TitleTips = "Tips";
    info.m_Content = "Body";
    return info;
}

// Keeps the table's own order, so comparisons also check the order of the rows.
std::vector<uint32_t> Ids(const ActivityCfgCollector& acts) {
    std::vector<uint32_t> ids;
    for (const auto& row : acts.GetAllList()) ids.push_back(row->mId);
    return ids;
}

TEST(ActivityCfgRemote, EachListReplacesTheTable) {
    ActivityCfgCollector acts;
    std::vector<ActivityInfo> five = {Info(1), Info(2), Info(3), Info(4), Info(5)};
    EXPECT_TRUE(acts.LoadDataFromRemoteNew(&five));
    EXPECT_EQ(acts.GetAllCount(), 5);
    // Id 0 is dropped and so is the repeated 9, which leaves 9, 7, 8 in the order of arrival.
    std::vector<ActivityInfo> three = {Info(9), Info(0), Info(7), Info(9), Info(8)};
    // Only the title differs between the two nines, so it shows below that the first one was kept.
    three[3].m_Title = "Second nine";
    EXPECT_TRUE(acts.LoadDataFromRemoteNew(&three));
    EXPECT_EQ(Ids(acts), (std::vector<uint32_t>{9, 7, 8}));
    EXPECT_EQ(acts.GetData(9)->mName, "Title 9");
    // No list: false, and the table stays as it was.
    EXPECT_FALSE(acts.LoadDataFromRemoteNew(nullptr));
    EXPECT_FALSE(acts.LoadDataFromRemote(nullptr));
    EXPECT_EQ(acts.GetAllCount(), 3);
}

TEST(ActivityCfgRemote, FieldsOfTheNewerList) {
    ActivityCfgCollector acts;
    std::vector<ActivityInfo> list = {Info(7, {30002, 9000}, {1, 20})};
    ASSERT_TRUE(acts.LoadDataFromRemoteNew(&list));
    const ActivityCfg& row = *acts.GetData(7);
    EXPECT_EQ(row.mType, EActivityType::UnlockGun);
    EXPECT_EQ(row.mBtnActionType, BtnActionType::JumpOrAcptReward);
    EXPECT_EQ(row.mBtnAction, BtnAction::Page_GunChoose);
    EXPECT_EQ(row.mCond1, 30002);
    // The newer list keeps its times as full seconds; the older list's times end up as days of the
    // month.
    EXPECT_EQ(row.mValid_Begin, 1710504000);
    EXPECT_EQ(row.mValid_End, 1711108800);
    EXPECT_EQ(row.mItemID, (std::vector<uint32_t>{30002, 9000}));
    EXPECT_EQ(row.mItemCount, (std::vector<uint32_t>{1, 20}));
    EXPECT_EQ(row.mTitleTips, "Tips");
    EXPECT_EQ(row.mText, "Body");
    // What a server list does not carry stays 0.
    EXPECT_EQ(row.mCoin, 0);
    EXPECT_EQ(row.mDiamond, 0);
    EXPECT_EQ(row.mVer, 0u);
    EXPECT_EQ(row.mRepeat, 0);
}

TEST(ActivityCfgRemote, RewardListsOfUnequalLengthAreCutToTheShorter) {
    ActivityCfgCollector acts;
    // Row 1 has three ids and two counts and keeps two pairs; row 2 has one id and three counts
    // and keeps one. Row 3 has neither, which is equal length, so only two messages are expected.
    std::vector<ActivityInfo> list = {Info(1, {30002, 9000, 10001}, {1, 20}), Info(2, {30002}, {1, 2, 3}), Info(3)};
    engine::LogCapture log;
    ASSERT_TRUE(acts.LoadDataFromRemoteNew(&list));
    EXPECT_EQ(acts.GetData(1)->mItemID, (std::vector<uint32_t>{30002, 9000}));
    EXPECT_EQ(acts.GetData(1)->mItemCount, (std::vector<uint32_t>{1, 20}));
    EXPECT_EQ(acts.GetData(2)->mItemID.size(), acts.GetData(2)->mItemCount.size());
    EXPECT_EQ(acts.GetData(2)->mItemCount, std::vector<uint32_t>{1});
    EXPECT_TRUE(acts.GetData(3)->mItemID.empty());
    EXPECT_EQ(log.Entries().size(), 2u);
}

TEST(ActivityCfgRemote, TheOlderListDecodesItsTextsAndDays) {
    ActivityUnit unit;
    unit.mId = 5;
    unit.mActivityType = 1001;
    unit.mActivityValue = 7;
    unit.mActionType = 2;
    unit.mActionValue = 0;
    // Mid-month noon in UTC: the same day of the month in every time zone the game runs in.
    unit.mBeginTime = 1710504000;  // 2024-03-15 12:00 UTC
    unit.mEndTime = 1711108800;    // 2024-03-22 12:00 UTC
    unit.mRewardType[0] = 10001;
    unit.mRewardValue[0] = 500;
    // The older message holds its texts as encoded bytes, so the test has to encode them before
    // the loader can decode them.
    KivoUtility::StringEx::ToUnicodeByte("签到", unit.mActTitle);
    KivoUtility::StringEx::ToUnicodeByte("Tips", unit.mActTitleTips);
    // Four characters at two bytes each need 8 bytes. The buffer gets its size before the text is
    // written, and mContentLen states the same 8.
    unit.mActContent.resize(8);
    KivoUtility::StringEx::ToUnicodeByte("Body", unit.mActContent);
    unit.mContentLen = 8;
    ActivityUnit empty;
    empty.mId = 6;
    // The untouched unit in the middle is dropped, while the one with just an id stays as a row
    // with empty text: three units, two rows.
    std::vector<ActivityUnit> list = {unit, ActivityUnit(), empty};
    ActivityCfgCollector acts;
    ASSERT_TRUE(acts.LoadDataFromRemote(&list));
    EXPECT_EQ(acts.GetAllCount(), 2);
    const ActivityCfg& row = *acts.GetData(5);
    EXPECT_EQ(row.mName, "签到");
    EXPECT_EQ(row.mTitleTips, "Tips");
    EXPECT_EQ(row.mText, "Body");
    EXPECT_EQ(row.mType, EActivityType::CheckIn);
    EXPECT_EQ(row.mBtnActionType, BtnActionType::AcptReward);
    EXPECT_EQ(row.mCond1, 7);
    // Just the day of the month is left of the time: 15 March gives 15, and 22 March gives 22.
    EXPECT_EQ(row.mValid_Begin, 15);
    EXPECT_EQ(row.mValid_End, 22);
    // All ten reward slots are copied, unused ones included, although a single slot was filled.
    // The newer list has just as many entries as were sent.
    EXPECT_EQ(row.mItemID.size(), 10u);
    EXPECT_EQ(row.mItemID[0], 10001u);
    EXPECT_EQ(row.mItemCount[0], 500u);
    EXPECT_EQ(acts.GetData(6)->mText, "");
}

TEST(ActivityCfgFile, TheFileLoaderReplacesTheTable) {
    DataTestEnv env;
    ActivityCfgCollector acts;
    std::vector<ActivityInfo> old = {Info(1)};
    acts.LoadDataFromRemoteNew(&old);
    engine::LogCapture log;
    // This file exists for another table and has no Activities node. The load fails with a message
    // and the row from the server list survives.
    EXPECT_FALSE(acts.LoadConfig("Config/Task/DailyTask"));
    EXPECT_TRUE(log.Has("can not find node: Activities"));
    EXPECT_EQ(Ids(acts), std::vector<uint32_t>{1});
    EXPECT_TRUE(acts.LoadConfig("Config/Activities/Activities"));
    // Row 1 is gone: a file load replaces rows that came from a server too.
    EXPECT_EQ(Ids(acts), (std::vector<uint32_t>{7, 8}));
    const ActivityCfg& row = *acts.GetData(7);
    EXPECT_EQ(row.mVer, 2u);
    EXPECT_EQ(row.mType, EActivityType::UnlockGun);
    EXPECT_EQ(row.mRepeat, 1);
    EXPECT_EQ(row.mName, "Gun week");
    EXPECT_EQ(row.mText, "Own the gun");
    EXPECT_EQ(row.mBtnActionType, BtnActionType::JumpTo);
    EXPECT_EQ(row.mBtnAction, BtnAction::Page_GunChoose);
    EXPECT_EQ(row.mCoin, 100);
    EXPECT_EQ(row.mDiamond, 5);
    // The file's rewards also fill ten slots, with zeros after the two given.
    EXPECT_EQ(row.mItemID, (std::vector<uint32_t>{30002, 9000, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(row.mItemCount[1], 20u);
    EXPECT_EQ(row.mValid_Begin, 0);
    // Row 8 still loads although its type is not a known one.
    EXPECT_EQ(acts.GetData(8)->mType, EActivityType::Unknow);
}

}  // namespace
