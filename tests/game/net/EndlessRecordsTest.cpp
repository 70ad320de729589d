/*
 * Checks the byte layouts and rules of the endless-mode messages: the map requests, the score
 * upload with its check value, and the replies with the top list, the winners, the prize and the
 * mode's description. Requests are filled through their setters and compared with bytes from
 * WireWriter or with literal hex. Replies go the other way, from WireWriter bytes through Decode
 * to a record whose fields are read. The fixture puts a known device id and score salt into
 * process-wide state before each test and takes them out afterwards. GenVerify has to run after
 * the last hashed field is set.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ReplyDecode.h"
#include "WireHex.h"
#include "foundation/Common.h"
#include "net/NetClientInfo.h"
#include "net/NetSettings.h"
#include "net/messages/C2G_EndlessWinnerList.h"
#include "net/messages/C2G_GetEndlessAward.h"
#include "net/messages/C2G_TopList.h"
#include "net/messages/C2G_UploadScore.h"
#include "net/messages/G2C_EndlessWinnerList.h"
#include "net/messages/G2C_GetEndlessAward.h"
#include "net/messages/G2C_GetEndlessInfo.h"
#include "net/messages/G2C_TopList.h"
#include "netpeer/WireWriter.h"

using netpeer::WireWriter;

namespace {

// The device id and the score salt of the tests.
class EndlessRecordsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The salt lives in a singleton that outlasts the test, so the old value is kept for
        // TearDown; otherwise later tests in the process would hash with this one.
        mOldSalt = NetSettings::instance().mScoreSalt;
        NetSettings::instance().mScoreSalt = "0123456789abcdef";
        UseDeviceId("device-0042");
    }
    void TearDown() override
    {
        NetSettings::instance().mScoreSalt = mOldSalt;
        KivoUtility::Common::SetDeviceIdStore(nullptr, nullptr);
    }
    static void UseDeviceId(const std::string& id)
    {
        // The reader holds its own copy of id, because the lambda runs after this call has
        // returned. The writer drops what it is given, so the id stays what the test set.
        KivoUtility::Common::SetDeviceIdStore([id] { return id; }, [](const std::string&) {});
    }
    // The example run: score 1520 on map 2 in 95 s, character 20001 at level 3, gun 30001 with levels 7.
    static C2G_UploadScore Example()
    {
        C2G_UploadScore score;
        score.mScore = 1520;
        score.mMapId = 2;
        score.mBattleTime = 95;
        score.mHeroId = 20001;
        score.mHeroLvl = 3;
        score.mGunId = 30001;
        score.mGunLvl = 7;
        return score;
    }
    // The record comes in by value: GenVerify fills the copy, and the caller's mVerify stays as it
    // was.
    static std::string Digest(C2G_UploadScore score)
    {
        score.GenVerify();
        return ToHex(std::vector<uint8_t>(score.mVerify.begin(), score.mVerify.end()));
    }
    // One winner entry, rank first.
    static void Winner(WireWriter& w, uint32_t rank, const std::string& name, const std::string& id = "")
    {
        // The widths 4, 34, 42, 4 and 4 make 88 bytes an entry. The score follows from the rank
        // (rank 3 gives 300) and only rank 1 carries the award flag, so the values still tell
        // which entry is which after sorting.
        w.U32(rank).Utf16Fixed(name, 34).Utf8Fixed(id, 42).U32(rank * 100).U32(rank == 1 ? 1 : 0);
    }
    // Builds a whole reply body: a head of 42 + 4 + 4 + 4 = 54 bytes, then the given entries, then
    // rank 0 entries up to the array size, since a body with fewer slots would be too short to
    // decode. The entry named "me" gets the device id of SetUp, the others an empty id.
    static std::vector<uint8_t> WinnerList(const std::vector<std::pair<uint32_t, std::string>>& entries)
    {
        WireWriter w;
        w.Utf8Fixed("device-0042", 42).U32(20010001).I32(9).U32(2);
        for (const auto& [rank, name] : entries) Winner(w, rank, name, name == "me" ? "device-0042" : "");
        for (size_t i = entries.size(); i < G2C_EndlessWinnerList::mWinnerList_SIZE; ++i) Winner(w, 0, "");
        return w.Take();
    }

    std::string mOldSalt;
};

}  // namespace

TEST_F(EndlessRecordsTest, MapRequestsCarryTheDeviceIdThePlatformAndTheMapNumber)
{
    // One vector serves the three requests because they share a layout: 42 bytes of id and two
    // 4-byte numbers, 50 in all.
    const std::vector<uint8_t> expected =
        WireWriter().Utf8Fixed("device-0042", 42).U32(static_cast<uint32_t>(NetClientInfo::instance().mSpId)).U32(3).Take();
    EXPECT_EQ(C2G_TopList(3).GetBytes(), expected);
    EXPECT_EQ(C2G_EndlessWinnerList(3).GetBytes(), expected);
    EXPECT_EQ(C2G_GetEndlessAward(3).GetBytes(), expected);
    // An id longer than the field is cut to it, at a character: 14 three-byte characters fill 42 bytes.
    C2G_TopList longId(1);
    std::string wide;
    for (int i = 0; i < 15; ++i) wide += "设";
    longId.SetIMEI(wide);
    // The id fills the field and leaves no terminating zero, so the whole array is compared
    // instead of being read as a C string.
    EXPECT_EQ(std::string(longId.mUserId.begin(), longId.mUserId.end()), wide.substr(0, 42));
    longId.SetIMEI("abc");
    // Reading up to the first zero works here only if the setter puts one after "abc"; bytes left
    // from the long id would show up in the comparison.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(longId.mUserId.data())), "abc");
}

TEST_F(EndlessRecordsTest, TheCheckValueIsTheMd5OfTheSevenNumbersAndTheSalt)
{
    // The literal pins the order and encoding of the hashed input. The comparisons below could not
    // do that: they only show which fields take part.
    EXPECT_EQ(Digest(Example()), "40 78 4d 4c 31 ba 8c d9 77 46 fc ad af 56 95 31");

    const std::string base = Digest(Example());
    const std::vector<std::pair<const char*, std::function<void(C2G_UploadScore&)>>> changes = {
        {"mScore", [](C2G_UploadScore& s) { s.mScore = 1521; }},
        {"mMapId", [](C2G_UploadScore& s) { s.mMapId = 3; }},
        {"mBattleTime", [](C2G_UploadScore& s) { s.mBattleTime = 0; }},
        {"mHeroId", [](C2G_UploadScore& s) { s.mHeroId = 20002; }},
        {"mHeroLvl", [](C2G_UploadScore& s) { s.mHeroLvl = 4; }},
        {"mGunId", [](C2G_UploadScore& s) { s.mGunId = 30004; }},
        {"mGunLvl", [](C2G_UploadScore& s) { s.mGunLvl = 8; }},
    };
    // Each round starts from a fresh example, so exactly one field differs from the base.
    for (const auto& [field, change] : changes) {
        C2G_UploadScore score = Example();
        change(score);
        EXPECT_NE(Digest(score), base) << field;
    }
    const std::vector<std::pair<const char*, std::function<void(C2G_UploadScore&)>>> others = {
        {"mName", [](C2G_UploadScore& s) { s.SetMyName("Racer"); }},
        {"mUserId", [](C2G_UploadScore& s) { s.SetIMEI("other-device"); }},
        {"m_SPId", [](C2G_UploadScore& s) { s.m_SPId = 1; }},
        {"mPkgSign", [](C2G_UploadScore& s) { s.SetPkgSign("sign"); }},
    };
    // These fields stay outside the hash, so setting them after GenVerify does not make the check
    // value stale.
    for (const auto& [field, change] : others) {
        C2G_UploadScore score = Example();
        change(score);
        EXPECT_EQ(Digest(score), base) << field;
    }
    // The salt is part of it.
    NetSettings::instance().mScoreSalt = "fedcba9876543210";
    EXPECT_NE(Digest(Example()), base);
}

TEST_F(EndlessRecordsTest, TheScoreUploadPutsTheNameFirstAndTheCheckValueBeforeTheSignature)
{
    C2G_UploadScore score = Example();
    score.SetMyName("Ace");
    score.SetMyName("");  // an empty name leaves the field
    score.GenVerify();
    std::vector<uint8_t> bytes = score.GetBytes();
    // The name takes 34 bytes and the id 42, four more bytes lead to offset 80, the seven numbers
    // run to 108, the check value to 124 and the signature to 140.
    ASSERT_EQ(bytes.size(), 140u);
    EXPECT_EQ(ToHex(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 8)), "41 00 63 00 65 00 00 00");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data() + 34)), "device-0042");
    EXPECT_EQ(ToHex(std::vector<uint8_t>(bytes.begin() + 80, bytes.begin() + 84)), "f0 05 00 00");  // the score
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 108, bytes.begin() + 124),
              std::vector<uint8_t>(score.mVerify.begin(), score.mVerify.end()));

    // A name of 20 characters keeps 17 (34 bytes, no terminating zero).
    C2G_UploadScore longName;
    longName.SetMyName("ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(KivoUtility::StringEx::FromUnicodeByte(longName.mName), "ABCDEFGHIJKLMNOPQ");
    // The seventeenth unit occupies bytes 32 and 33, low byte first, so the last kept letter
    // stands at 32.
    EXPECT_EQ(longName.mName[32], 'Q');
}

TEST_F(EndlessRecordsTest, TheTopListReadsThirtyEntriesOfEightyFourBytesThenItsMap)
{
    WireWriter w;
    w.Utf8Fixed("device-0042", 42).U32(20010001).U32(4).Utf16Fixed("13800000000", 30).Utf16Fixed("Me", 34).U32(900);
    // The head is 118 bytes and the thirty entries take 84 each, so the map number is read at 118
    // + 2520 = 2638. Names and rankings differ from entry to entry, which makes a slipped offset
    // visible.
    for (uint32_t i = 0; i < G2C_TopList::mTopList_SIZE; ++i)
        w.Utf8Fixed(i == 3 ? "device-0042" : "id" + std::to_string(i), 42)
            .Utf16Fixed("P" + std::to_string(i), 34)
            .U32(i < 5 ? 1000 - i : 0)
            .U32(i + 1);
    w.U32(2);
    auto list = Decode<G2C_TopList>(w.Data());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->mRank, 4u);
    EXPECT_EQ(list->GetMobileNum(), "13800000000");
    EXPECT_EQ(list->GetName(), "Me");
    EXPECT_EQ(list->mScore, 900u);
    EXPECT_EQ(list->mTopList[3].GetIMEI(), "device-0042");
    EXPECT_EQ(list->mTopList[4].GetName(), "P4");
    EXPECT_EQ(list->mTopList[4].mScore, 996u);
    EXPECT_EQ(list->mTopList[29].mRanking, 30u);
    EXPECT_EQ(list->mMapId, 2u);
}

TEST_F(EndlessRecordsTest, WinnersAreOrderedByRankWithTheUnrankedLast)
{
    // Nothing is called between Decode and the checks, so reading the body is what sorts the list.
    // Rank 0 means unranked and goes last although it is the smallest number.
    auto list = Decode<G2C_EndlessWinnerList>(WinnerList({{3, "c"}, {0, "x"}, {1, "a"}, {2, "b"}, {0, "y"}}));
    ASSERT_TRUE(list);
    std::vector<uint32_t> ranks;
    for (const WinnerInfoUnit& unit : list->mWinnerList) ranks.push_back(unit.mRanking);
    EXPECT_EQ(std::vector<uint32_t>(ranks.begin(), ranks.begin() + 4), (std::vector<uint32_t>{1, 2, 3, 0}));
    EXPECT_EQ(list->mWinnerList[0].GetName(), "a");
    EXPECT_EQ(list->mWinnerList[0].mScore, 100u);
    EXPECT_TRUE(list->mWinnerList[0].GetIfGetAward());
    EXPECT_FALSE(list->mWinnerList[1].GetIfGetAward());
    EXPECT_EQ(list->mListId, 9);
    EXPECT_EQ(list->mMapId, 2u);
    EXPECT_EQ(list->GetTipMsg(), "");

    // Equal ranks are never exchanged with each other; the walk's exchanges decide their order.
    auto ties = Decode<G2C_EndlessWinnerList>(WinnerList({{2, "a"}, {1, "b"}, {2, "c"}, {0, "z"}, {1, "d"}}));
    ASSERT_TRUE(ties);
    std::string order;
    for (size_t i = 0; i < 5; ++i) order += ties->mWinnerList[i].GetName().empty() ? "-" : ties->mWinnerList[i].GetName();
    // A stable sort would give "bdacz", keeping a before c as they arrived. Replacing the walk
    // with one would change the order shown for equal ranks and fail here.
    EXPECT_EQ(order, "bdcaz");
}

TEST_F(EndlessRecordsTest, MyWinnerEntryIsTheFirstWithMyNonEmptyId)
{
    auto list = Decode<G2C_EndlessWinnerList>(WinnerList({{2, "me"}, {1, "a"}}));
    ASSERT_TRUE(list);
    WinnerInfoUnit* mine = list->GetMyWinnerUnit();
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->GetName(), "me");
    // The entry arrives first but has rank 2, so it stands at index 1 after sorting. The pointer
    // leads into the list itself and is valid only while the list lives.
    EXPECT_EQ(mine, &list->mWinnerList[1]);
    UseDeviceId("someone-else");
    // The same decoded list now gives no match: the device id is looked up at the call and not
    // remembered from decoding.
    EXPECT_EQ(list->GetMyWinnerUnit(), nullptr);
    // Unused entries have empty ids: an empty device id never matches them.
    UseDeviceId("");
    EXPECT_EQ(list->GetMyWinnerUnit(), nullptr);
    EXPECT_EQ(list->GetMyWinnerUnit(""), nullptr);
}

TEST_F(EndlessRecordsTest, ThePrizeAndTheEndlessInfoReadTheirFields)
{
    WireWriter w;
    w.Utf8Fixed("device-0042", 42).U32(20010001).U32(1).U32(5).Utf8Fixed("Gold cup", 52);
    // The five ids come first and the five counts after them, paired by index. The zero in the
    // middle keeps its slot, so 9 stays at index 3 beside its count of 1.
    for (uint32_t id : {10001u, 10002u, 0u, 9u, 0u}) w.U32(id);
    for (int32_t n : {500, 10, 0, 1, 0}) w.I32(n);
    auto prize = Decode<G2C_GetEndlessAward>(w.Data());
    ASSERT_TRUE(prize);
    EXPECT_EQ(prize->mMapId, 1u);
    EXPECT_EQ(prize->mAwardType, 5u);
    EXPECT_EQ(prize->GetAwardName(), "Gold cup");
    EXPECT_EQ(prize->mItemIdList, (std::array<uint32_t, 5>{10001, 10002, 0, 9, 0}));
    EXPECT_EQ(prize->mItemCntList[1], 10);

    std::vector<uint8_t> info = WireWriter().U8(24).Utf16Fixed("Run far", 14).Take();
    info.push_back('!');  // an odd last byte
    auto endless = Decode<G2C_GetEndlessInfo>(info);
    ASSERT_TRUE(endless);
    EXPECT_EQ(endless->mDescFontSize, 24);
    // The body has 16 bytes: one for the font size, 14 for seven units of text and the odd one.
    // The field keeps the remaining 15, and the conversion to text drops the half unit.
    EXPECT_EQ(endless->mDesc.size(), 15u);
    EXPECT_EQ(endless->GetDesc(), "Run far");
}
