/*
 * Checks the startup and upload messages against exact bytes. Requests are filled, serialised with
 * GetBytes and compared with bytes from WireWriter or Hex; replies go the other way, from a
 * written payload through Decode, while Consumed tells how far the reading went. The status tests
 * build their upload from an archive environment restarted for them. Client info, package
 * signature and installed services are process-wide, so a test that changes one has to put it
 * back, or later tests see the change.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ReplyDecode.h"
#include "WireHex.h"
#include "data/config/SysParamMgr.h"
#include "game/data/archive/ArchiveTestEnv.h"
#include "net/NetClientInfo.h"
#include "net/NetCodeServices.h"
#include "net/messages/C2Dir_GetAdsId.h"
#include "net/messages/C2Dir_GetServerAddr.h"
#include "net/messages/C2G_GetSwitchValue.h"
#include "net/messages/C2G_UploadEvent.h"
#include "net/messages/C2G_UploadPlayerStatus.h"
#include "net/messages/Dir2C_GetAdsId.h"
#include "net/messages/Dir2C_GetServerAddr.h"
#include "net/messages/G2C_GetSwitchValue.h"
#include "netpeer/FakeGameServer.h"
#include "netpeer/WireWriter.h"

using netpeer::WireWriter;

namespace {

// Counters and a rating answer as the shell would give them.
class CountingServices : public NetCodeServices {
public:
    explicit CountingServices(PlayCounters counters) : mCounters(counters) {}
    PlayCounters GetPlayCounters() override { return mCounters; }

private:
    PlayCounters mCounters;
};

// A status upload over an archive of its own, with the build's signature and the shell's counters.
class PlayerStatusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Read before the next line clears it: the setting belongs to a singleton and would
        // otherwise stay empty for the tests that follow.
        mOldSign = SysParamMgr::instance().pPackageSign();
        SysParamMgr::instance().pPackageSign("");
        env.Restart();
    }
    void TearDown() override
    {
        SysParamMgr::instance().pPackageSign(mOldSign);
        NetCodeServices::Install(nullptr);
    }
    // Each call builds a fresh upload, so a test changes the archive or the services first and
    // calls this afterwards.
    C2G_UploadPlayerStatus Status() { return C2G_UploadPlayerStatus(*env.mgr, env.items); }
    // No points are set here: they come from the configuration by the id, so the expected sums
    // depend on the ids a test picks.
    void SetAchievement(uint32_t id, ETaskState state)
    {
        auto record = std::make_shared<AchievementArchiveInfo>();
        record->mId = id;
        record->mAchiType = EAchievementType::StarCnt;
        record->mAchiState = state;
        env.mgr->AddAchievementDataInList(record);
    }

    ArchiveTestEnv env;
    std::string mOldSign;
};

}  // namespace

// The language is set to 3 but the byte on the wire must still be 0, so a request that copied the
// setting would fail.
TEST(StartupRecords, TheDirectoryAndSwitchRequestsAreNineBytesWithLanguageZero)
{
    NetClientInfo& info = NetClientInfo::instance();
    // A copy, not a reference, because the restore at the end needs the old values. The checks in
    // between are EXPECT, so a failing one still lets the restore run.
    const NetClientInfo old = info;
    info.mSpId = 20010001;
    info.mLanguage = 3;
    info.mVersionCode = 7;
    const std::vector<uint8_t> expected = WireWriter().I32(20010001).U8(0).I32(7).Take();
    EXPECT_EQ(C2Dir_GetServerAddr().GetBytes(), expected);
    EXPECT_EQ(C2G_GetSwitchValue().GetBytes(), expected);
    EXPECT_EQ(C2Dir_GetAdsId().GetBytes(), Hex("00000000"));
    info = old;
}

TEST(StartupRecords, DirectoryReplyTextsAreAbsentForCountsOfZeroOrLess)
{
    // The empty reply: address, port, flag and three counts of 0.
    const std::vector<uint8_t> empty = Hex("7F000001 3A89 00 0000 0000 0000");
    ASSERT_EQ(empty.size(), 13u);
    EXPECT_EQ(Consumed<Dir2C_GetServerAddr>(empty), 13);
    auto reply = Decode<Dir2C_GetServerAddr>(empty);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->GetIPText(), "127.0.0.1");
    // The port bytes 3A 89 are read low byte first, giving 0x893A, while the address bytes keep
    // their order: 7F 00 00 01 is 127.0.0.1.
    EXPECT_EQ(reply->m_Port, 0x893A);
    EXPECT_FALSE(reply->m_IsThisConnect);
    EXPECT_FALSE(reply->m_Host);
    EXPECT_FALSE(reply->m_IPv6);
    EXPECT_FALSE(reply->m_UpgradeUrl);

    // A negative count reads like 0; a count of 1 holding a NUL is an empty text that is there.
    WireWriter w;
    w.Bytes(Hex("0A000002")).U16(4000).U8(1).Str16("localhost").I16(-1).I16(1).U8(0);
    auto texts = Decode<Dir2C_GetServerAddr>(w.Data());
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->GetIPText(), "10.0.0.2");
    EXPECT_TRUE(texts->m_IsThisConnect);
    EXPECT_EQ(texts->m_Host, "localhost");
    EXPECT_FALSE(texts->m_IPv6);
    EXPECT_EQ(texts->m_UpgradeUrl, "");

    // One byte short of the last count is refused.
    EXPECT_FALSE(Decode<Dir2C_GetServerAddr>(std::vector<uint8_t>(empty.begin(), empty.end() - 1)));
}

TEST(StartupRecords, SwitchReplyKeepsTheServersListAndTexts)
{
    WireWriter w;
    // Bits 63, 2 and 0 are set, so a read that kept only the low half would lose the top one. The
    // count of 3 covers the numbers 7, -1 and 0, and the texts start right after them.
    w.U64(0x8000000000000005ull).I16(3).I32(7).I32(-1).I32(0);
    for (const char* text : {"banner", "inter", "rewarded", "native", "vidnet", ""}) w.Str16(text);
    auto reply = Decode<G2C_GetSwitchValue>(w.Data());
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->m_SwitchValueBools, 0x8000000000000005ull);
    EXPECT_EQ(reply->m_SwitchValueNumbers, (std::vector<int32_t>{7, -1, 0}));
    EXPECT_EQ(reply->m_AdmobBanner, "banner");
    EXPECT_EQ(reply->m_AdmobRewarded, "rewarded");
    EXPECT_EQ(reply->m_VidnetAds, "vidnet");
    EXPECT_EQ(reply->m_AudienceNetworkInterstitial, "");

    // A list count beyond the body is refused before anything is allocated.
    EXPECT_FALSE(Decode<G2C_GetSwitchValue>(WireWriter().U64(0).I16(30000).I32(1).Take()));
}

TEST(StartupRecords, DirectoryAdIdsAreThreeFixedUtf8Fields)
{
    WireWriter w;
    // Three fields of 80 bytes make 240. The first text leaves 70 bytes over that must not show in
    // the result, and the last fills its field, so the reader has to stop at the width and cannot
    // wait for a NUL.
    w.Utf8Fixed("ca-app-pub", 80).Utf8Fixed("", 80).Utf8Fixed(std::string(80, 'v'), 80);
    EXPECT_EQ(Consumed<Dir2C_GetAdsId>(w.Data()), 240);
    auto reply = Decode<Dir2C_GetAdsId>(w.Data());
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->GetGoogleAdmobUnitId(), "ca-app-pub");
    EXPECT_EQ(reply->GetVungleAdsId(), "");
    EXPECT_EQ(reply->GetVidnetAdsGameId(), std::string(80, 'v'));
}

TEST(StartupRecords, EventUploadCarriesItsNameWithANulAndTheSalesPlatform)
{
    C2G_UploadEvent event;
    event.SetEvtString("guide");
    event.m_Value1 = 3;
    event.m_Value2 = -2;
    event.m_Value3 = 9;
    // The count 6 is the five letters of "guide" and the NUL. The first value takes four bytes and
    // the other two take two each, so -2 goes out as FE FF.
    const std::vector<uint8_t> expected = WireWriter()
                                              .U16(6)
                                              .Bytes(Hex("6775696465 00"))
                                              .U8(0)
                                              .U32(0)
                                              .I32(0)
                                              .I32(NetClientInfo::instance().mSpId)
                                              .I32(3)
                                              .I16(-2)
                                              .I16(9)
                                              .Take();
    EXPECT_EQ(event.GetBytes(), expected);
    event.SetEvtString("");
    EXPECT_EQ(event.m_EventLen, 1);
    EXPECT_EQ(event.m_Event, std::vector<uint8_t>{0});
}

TEST_F(PlayerStatusTest, DeviceAndSignatureAreStr16zAndTheSizeFollowsThem)
{
    C2G_UploadPlayerStatus status = Status();
    status.SetDevice("Pixel");
    std::vector<uint8_t> bytes = status.GetBytes();
    // After the nine leading bytes: the device, then the empty signature.
    EXPECT_EQ(ToHex(std::vector<uint8_t>(bytes.begin() + 9, bytes.begin() + 17)), "06 00 50 69 78 65 6c 00");
    EXPECT_EQ(ToHex(std::vector<uint8_t>(bytes.begin() + 17, bytes.begin() + 20)), "01 00 00");
    // 81 bytes are there without texts and guns, the two text counts included; "Pixel" with its
    // NUL adds 6 and the empty signature 1, which makes 88.
    EXPECT_EQ(bytes.size(), 81u + 6u + 1u);

    // The signature setting goes out as its text.
    SysParamMgr::instance().pPackageSign("00112233445566778899aabbccddeeff");
    C2G_UploadPlayerStatus signed_ = Status();
    netpeer::PlayerStatus read = netpeer::PlayerStatus::Read(signed_.GetBytes());
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.pkgSign, "00112233445566778899aabbccddeeff");
    EXPECT_EQ(read.device, SysParamMgr::instance().GetDeviceModelName());
    // m_Device already holds its NUL, so its size is added as it is; the 32 characters of the
    // signature and their NUL make 33.
    EXPECT_EQ(signed_.GetByteCount(), 81u + signed_.m_Device.size() + 33u);
}

TEST_F(PlayerStatusTest, OwnedGunsGoInTableOrderAsLow16Bits)
{
    EXPECT_EQ(Status().m_GunCnt, 0);
    EXPECT_TRUE(Status().m_GunIdList.empty());
    // Added with the higher id first, while the upload must list the lower one first.
    ASSERT_TRUE(env.mgr->UpdateItem(30004, 1, false));
    ASSERT_TRUE(env.mgr->UpdateItem(30001, 1, false));
    C2G_UploadPlayerStatus status = Status();
    status.SetDevice("");
    std::vector<uint8_t> bytes = status.GetBytes();
    // 9 leading bytes, the two empty texts (3 each), rate, four balances and ten counters.
    const size_t gunsAt = 9 + 3 + 3 + 2 + 16 + 40;
    // The offset is 73. There stands the count 2, then 31 75 = 0x7531 = 30001 and 34 75 = 0x7534 =
    // 30004, low byte first.
    EXPECT_EQ(ToHex(std::vector<uint8_t>(bytes.begin() + gunsAt, bytes.begin() + gunsAt + 6)), "02 00 31 75 34 75");
    EXPECT_EQ(bytes.size(), 81u + 1u + 1u + 4u);
}

TEST_F(PlayerStatusTest, OnlyFinishedAndRewardedConfiguredAchievementsCount)
{
    SetAchievement(3001, ETaskState::Accept);  // 10 points, not finished
    SetAchievement(3002, ETaskState::Finish);  // 20
    SetAchievement(3101, ETaskState::GetAward);  // 10
    // Finished, but its id has no configuration entry, so it must add nothing to the sum.
    auto unconfigured = std::make_shared<AchievementArchiveInfo>();
    unconfigured->mId = 3999;
    unconfigured->mAchiType = EAchievementType::WinCnt;
    unconfigured->mAchiState = ETaskState::Finish;
    env.mgr->AddAchievementDataInList(unconfigured);
    // 20 + 10 = 30; counting the accepted one as well would give 40.
    EXPECT_EQ(Status().m_TotalAchievementPoints, 30);
}

TEST_F(PlayerStatusTest, TheFieldsComeFromTheArchiveAndTheShellInOrder)
{
    NetCodeServices::PlayCounters counters;
    // Ten different values, so a swapped pair of counters cannot pass the comparison with 1 to 10.
    counters.mReviveAdCount = 1;
    counters.mReviveCount = 2;
    counters.mDoubleRewardCount = 3;
    counters.mGameOverShowAdCnt = 4;
    counters.mAdmobShowCount = 5;
    counters.mVidnetAdsShowCount = 6;
    counters.mFacebookAdShowCount = 7;
    counters.mPlayCount = 8;
    counters.mWinCount = 9;
    counters.mEnterGameCount = 10;
    NetCodeServices::Install(std::make_unique<CountingServices>(counters));
    ASSERT_TRUE(env.mgr->UpdateCoin(-500, false));
    ASSERT_TRUE(env.mgr->UpdateDiamond(7, false));
    // Only the low 16 bits go out: 0x10005 is sent as 5.
    env.info().m_nSignInDays = 0x10005;
    env.mgr->GetMissionArchive(1)->mIsLock = 0;
    env.mgr->GetMissionArchive(2)->mIsLock = 0;

    netpeer::PlayerStatus read = netpeer::PlayerStatus::Read(Status().GetBytes());
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.spId, NetClientInfo::instance().mSpId);
    EXPECT_EQ(read.lang, 0);
    EXPECT_EQ(read.versionCode, NetClientInfo::instance().mVersionCode);
    EXPECT_EQ(read.coin, static_cast<int32_t>(env.mgr->GetCoin()));
    EXPECT_EQ(read.coinAcc, env.mgr->GetCoinAcc());
    EXPECT_EQ(read.diamond, static_cast<int32_t>(env.mgr->GetDiamond()));
    EXPECT_EQ(read.diamondAcc, env.mgr->GetDiamondAcc());
    EXPECT_EQ(read.counters, (std::array<int32_t, 10>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(read.skillTotalLvl, 0);
    EXPECT_EQ(read.checkInDays, 5);
    EXPECT_EQ(read.lastUnlockStage, 2);
}

TEST_F(PlayerStatusTest, RateIsZeroOneOrMinusOneByTheRatingAnswer)
{
    struct Case {
        bool isRate, isRateLike;
        int16_t rate;
    };
    // The like answer matters once a rating was given: not rated gives 0, rated and liked 1, rated
    // and not liked -1.
    for (const Case& c : {Case{false, false, 0}, Case{true, true, 1}, Case{true, false, -1}}) {
        NetCodeServices::PlayCounters counters;
        counters.mIsRate = c.isRate;
        counters.mIsRateLike = c.isRateLike;
        // Each pass replaces the installed service. It has to come before Status(), which takes
        // the answer while the upload is built: m_Rate is checked without a GetBytes.
        NetCodeServices::Install(std::make_unique<CountingServices>(counters));
        EXPECT_EQ(Status().m_Rate, c.rate) << c.isRate << c.isRateLike;
    }
}
