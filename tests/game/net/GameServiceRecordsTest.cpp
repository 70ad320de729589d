/*
 * Pins the wire sizes, message ids and field positions of the game-service requests and replies,
 * and the contents of the player-data upload. Requests are built in place and their GetBytes
 * output is measured or compared. Replies are written with WireWriter and read back through
 * Decode, or given zero-filled bodies through ReplyConsumes to learn how much they read. Some
 * records take the package signature from a process-wide setting, so SignatureSetting has to be
 * alive when they are built. The player-data tests restart their archive environment before each
 * test and change the archive before they gather from it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ReplyDecode.h"
#include "WireHex.h"
#include "data/config/SysParamMgr.h"
#include "engine/core/Log.h"
#include "game/data/archive/ArchiveTestEnv.h"
#include "net/C2G.h"
#include "net/G2C.h"
#include "net/messages/C2G_ExchangeCDkey.h"
#include "net/messages/C2G_GatherUserData.h"
#include "net/messages/C2G_GetAdsId.h"
#include "net/messages/C2G_GetClientSwitch.h"
#include "net/messages/C2G_GetEndlessInfo.h"
#include "net/messages/C2G_GetLuckyChestAward.h"
#include "net/messages/C2G_GetLuckyChestList.h"
#include "net/messages/C2G_GetNoticeMsg.h"
#include "net/messages/C2G_GetOnlineAwardList.h"
#include "net/messages/C2G_SendCustomService.h"
#include "net/messages/C2G_ServerInfo.h"
#include "net/messages/C2G_EndlessWinnerList.h"
#include "net/messages/C2G_GetEndlessAward.h"
#include "net/messages/C2G_TopList.h"
#include "net/messages/C2G_UploadScore.h"
#include "net/messages/G2C_EndlessWinnerList.h"
#include "net/messages/G2C_ExchangeCDkey.h"
#include "net/messages/G2C_GetAdsId.h"
#include "net/messages/G2C_GetClientSwitch.h"
#include "net/messages/G2C_GetEndlessAward.h"
#include "net/messages/G2C_GetEndlessInfo.h"
#include "net/messages/G2C_GetLuckyChestAward.h"
#include "net/messages/G2C_GetLuckyChestList.h"
#include "net/messages/G2C_GetNoticeMsg.h"
#include "net/messages/G2C_GetOnlineAwardList.h"
#include "net/messages/G2C_SendCustomService.h"
#include "net/messages/G2C_ServerInfo.h"
#include "net/messages/G2C_TopList.h"
#include "net/messages/G2C_UploadScore.h"
#include "netpeer/WireReader.h"
#include "netpeer/WireWriter.h"

using netpeer::WireWriter;

namespace {

// Returns how many bytes the record read, or -1 when it refused the body. Zeros are enough because
// only the length matters to these checks. Each instance has the same signature, so it fits the
// std::function of the reply table.
template <typename T>
int32_t ReplyConsumes(size_t bodySize)
{
    return Consumed<T>(std::vector<uint8_t>(bodySize, 0));
}

// The package signature setting while alive.
class SignatureSetting {
public:
    // The old value is saved in the initializer list, before the body overwrites the setting.
    explicit SignatureSetting(const std::string& sign) : mOld(SysParamMgr::instance().pPackageSign())
    {
        SysParamMgr::instance().pPackageSign(sign);
    }
    // The destructor also runs when a failed ASSERT leaves the test early, so the setting does not
    // leak into the next test.
    ~SignatureSetting() { SysParamMgr::instance().pPackageSign(mOld); }

private:
    std::string mOld;
};

}  // namespace

TEST(GameServiceRecords, EveryRecordHasItsWireSizeAndAReplyOneByteShortIsRefused)
{
    struct Request {
        const char* name;
        std::function<std::vector<uint8_t>()> bytes;
        size_t size;
    };
    // A size of 0 marks a request without a body. A changed field width shows up here first, and
    // the server would then read every later field at the wrong place.
    const std::vector<Request> requests = {
        {"C2G_ServerInfo", [] { return C2G_ServerInfo().GetBytes(); }, 0},
        {"C2G_GetClientSwitch", [] { return C2G_GetClientSwitch().GetBytes(); }, 4},
        {"C2G_GetNoticeMsg", [] { return C2G_GetNoticeMsg().GetBytes(); }, 0},
        {"C2G_SendCustomService", [] { return C2G_SendCustomService().GetBytes(); }, 218},
        {"C2G_ExchangeCDkey", [] { return C2G_ExchangeCDkey().GetBytes(); }, 62},
        {"C2G_GatherUserData", [] { return C2G_GatherUserData().GetBytes(); }, 1144},
        {"C2G_GetLuckyChestList", [] { return C2G_GetLuckyChestList().GetBytes(); }, 0},
        {"C2G_GetLuckyChestAward", [] { return C2G_GetLuckyChestAward().GetBytes(); }, 0},
        {"C2G_GetOnlineAwardList", [] { return C2G_GetOnlineAwardList().GetBytes(); }, 0},
        {"C2G_GetAdsId", [] { return C2G_GetAdsId().GetBytes(); }, 4},
        {"C2G_TopList", [] { return C2G_TopList(1).GetBytes(); }, 50},
        {"C2G_EndlessWinnerList", [] { return C2G_EndlessWinnerList(2).GetBytes(); }, 50},
        {"C2G_GetEndlessAward", [] { return C2G_GetEndlessAward(3).GetBytes(); }, 50},
        {"C2G_UploadScore", [] { return C2G_UploadScore().GetBytes(); }, 140},
        {"C2G_GetEndlessInfo", [] { return C2G_GetEndlessInfo().GetBytes(); }, 0},
    };
    for (const Request& r : requests) EXPECT_EQ(r.bytes().size(), r.size) << r.name;

    struct Reply {
        const char* name;
        std::function<int32_t(size_t)> consumes;
        size_t size;
    };
    // The sizes are sums of field widths: G2C_ServerInfo is 4 + 2 + 512 + 1 + 512 = 1031. The two
    // unit records are the elements of the lists, so G2C_TopList is 118 + 30 * 84 + 4 = 2642 and
    // G2C_EndlessWinnerList is 54 + 30 * 88 = 2694.
    const std::vector<Reply> replies = {
        {"G2C_ServerInfo", ReplyConsumes<G2C_ServerInfo>, 1031},
        {"G2C_GetClientSwitch", ReplyConsumes<G2C_GetClientSwitch>, 66},
        {"G2C_ExchangeCDkey", ReplyConsumes<G2C_ExchangeCDkey>, 96},
        {"G2C_GetLuckyChestList", ReplyConsumes<G2C_GetLuckyChestList>, 100},
        {"G2C_GetLuckyChestAward", ReplyConsumes<G2C_GetLuckyChestAward>, 12},
        {"G2C_GetOnlineAwardList", ReplyConsumes<G2C_GetOnlineAwardList>, 240},
        {"G2C_GetAdsId", ReplyConsumes<G2C_GetAdsId>, 640},
        {"G2C_TopList", ReplyConsumes<G2C_TopList>, 2642},
        {"RankInfoUnit", ReplyConsumes<RankInfoUnit>, 84},
        {"G2C_EndlessWinnerList", ReplyConsumes<G2C_EndlessWinnerList>, 2694},
        {"WinnerInfoUnit", ReplyConsumes<WinnerInfoUnit>, 88},
        {"G2C_GetEndlessAward", ReplyConsumes<G2C_GetEndlessAward>, 146},
    };
    // The three lengths pin the size from both sides: one byte less is refused, and seven more are
    // left unread for whatever follows the record.
    for (const Reply& r : replies) {
        EXPECT_EQ(r.consumes(r.size), static_cast<int32_t>(r.size)) << r.name;
        // The body may go on after a record; what it reads stays the same.
        EXPECT_EQ(r.consumes(r.size + 7), static_cast<int32_t>(r.size)) << r.name;
        EXPECT_EQ(r.consumes(r.size - 1), -1) << r.name;
    }
    // The empty replies read nothing; the notice and the endless info take the rest of the body.
    EXPECT_EQ(ReplyConsumes<G2C_SendCustomService>(0), 0);
    EXPECT_EQ(ReplyConsumes<G2C_UploadScore>(0), 0);
    EXPECT_TRUE(Decode<G2C_UploadScore>({}));
    // The second argument, 12, lies beyond the 5 bytes given, so even a record that reads nothing
    // answers -1.
    EXPECT_EQ(G2C_UploadScore().SetBytes(std::vector<uint8_t>(5, 0), 12), -1);
    // The fixed part is 1 + 1 + 50 + 512 = 564 bytes. With 600 the other 36 become the content and
    // count as read.
    EXPECT_EQ(ReplyConsumes<G2C_GetNoticeMsg>(564), 564);
    EXPECT_EQ(ReplyConsumes<G2C_GetNoticeMsg>(600), 600);
    EXPECT_EQ(ReplyConsumes<G2C_GetEndlessInfo>(1), 1);
    EXPECT_EQ(ReplyConsumes<G2C_GetEndlessInfo>(9), 9);
    // The font size byte is required, so one byte is the shortest body this reply accepts; the
    // description may be empty.
    EXPECT_EQ(ReplyConsumes<G2C_GetEndlessInfo>(0), -1);
}

TEST(GameServiceRecords, IdsAndTheC2GPackingOverload)
{
    EXPECT_EQ(static_cast<uint32_t>(C2G::TOP_LIST), 5012u);
    EXPECT_EQ(static_cast<uint32_t>(G2C::TOP_LIST), 10011u);
    // Up to the redeem code a reply is its request plus 5000; from the top list on, plus 4999.
    const std::vector<std::pair<C2G, G2C>> pairs = {
        {C2G::BEGIN, G2C::BEGIN},
        {C2G::SERVER_INFO, G2C::SERVER_INFO},
        {C2G::C2G_GET_ACTIVITY_LIST, G2C::G2C_GET_ACTIVITY_LIST},
        {C2G::C2G_GET_LUCKYCHEST_LIST, G2C::G2C_GET_LUCKYCHEST_LIST},
        {C2G::C2G_GET_LUCKYCHEST_AWARD, G2C::G2C_GET_LUCKYCHEST_AWARD},
        {C2G::GET_ENDLESS_INFO, G2C::GET_ENDLESS_INFO},
        {C2G::C2G_GET_CLIENT_SWITCH, G2C::G2C_GET_CLIENT_SWITCH},
        {C2G::C2G_GET_NOTICE_MSG, G2C::G2C_GET_NOTICE_MSG},
        {C2G::C2G_SEND_CUSTOM_SERVICE, G2C::G2C_SEND_CUSTOM_SERVICE},
        {C2G::C2G_EXCHANGE_CDKEY, G2C::G2C_EXCHANGE_CDKEY},
        {C2G::TOP_LIST, G2C::TOP_LIST},
        {C2G::GET_ENDLESS_WINNER_LIST, G2C::GET_ENDLESS_WINNER_LIST},
        {C2G::UPLOAD_SCORE, G2C::UPLOAD_SCORE},
        {C2G::GET_ENDLESS_AWARD, G2C::GET_ENDLESS_AWARD},
        {C2G::GET_ONLINE_AWARD_LIST, G2C::GET_ONLINE_AWARD_LIST},
        {C2G::GET_ADS_ID, G2C::GET_ADS_ID},
        {C2G::END, G2C::END},
    };
    // The expected id is counted along and not read from the table, so the pairs have to stay in
    // id order. A pair put in the middle shifts the expectation for all that follow.
    uint32_t expected = 5000;
    for (const auto& [request, reply] : pairs) {
        EXPECT_EQ(static_cast<uint32_t>(request), expected);
        // Request 5009 gives 10009, while 5012 gives 5012 + 4999 = 10011. The reply ids have one
        // reserved value where the request ids have two without a reply, hence the offset smaller
        // by one.
        EXPECT_EQ(static_cast<uint32_t>(reply), expected + (expected <= 5010 ? 5000 : 4999)) << expected;
        expected += expected == 5009 ? 3 : 1;  // 5010 has no reply, 5011 is reserved
    }
    EXPECT_EQ(static_cast<uint32_t>(C2G::C2G_GATHER_USER_DATA), 5010u);
    EXPECT_EQ(static_cast<uint32_t>(C2G::RESERVED), 5011u);
    EXPECT_EQ(static_cast<uint32_t>(G2C::RESERVED), 10010u);
    C2G_TopList request(2);
    auto& builder = NetMessageBuilder::instance();
    // The same request and the same 77 go through both overloads, so equal bytes show that the
    // enum is packed as its plain number, 5012.
    EXPECT_EQ(builder.PackageC2GNetData(C2G::TOP_LIST, 77, &request)->mBackData,
              builder.PackageC2GNetData(5012, 77, &request)->mBackData);
}

TEST(GameServiceRecords, CustomerServiceAndRedeemTextsAreCutAtTheirFields)
{
    C2G_SendCustomService full;
    // 101 letters of two bytes fill the 202-byte field exactly.
    full.SetContent(std::string(101, 'a'));
    EXPECT_EQ(full.mContent[200], 'a');
    EXPECT_EQ(full.mContent[201], 0);  // the high byte of the last unit: no terminating zero unit
    std::vector<uint8_t> content(full.mContent.begin(), full.mContent.end());
    EXPECT_EQ(KivoUtility::StringEx::FromUnicodeByte(content), std::string(101, 'a'));
    C2G_SendCustomService longer;
    longer.SetContent(std::string(100, 'b') + std::string(50, 'c'));
    // Of the 150 letters the first 101 are kept: the 100 b's and a single c. The cut is at the end
    // of the text.
    EXPECT_EQ(KivoUtility::StringEx::FromUnicodeByte(longer.mContent), std::string(100, 'b') + "c");

    C2G_ExchangeCDkey key;
    key.SetCDKeyFromStr(std::string(62, 'K'));
    // 62 one-byte letters fill the key field to its last byte, again without a terminating zero.
    EXPECT_EQ(std::vector<uint8_t>(key.mCDKey.begin(), key.mCDKey.end()), std::vector<uint8_t>(62, 'K'));
    key.SetCDKeyFromStr("");
    EXPECT_EQ(key.mCDKey[0], 'K');
    key.SetCDKeyFromStr("AB12");
    // The zero after the short key matters: the field was full of K before, and one left at index
    // 4 would be read as part of the new key.
    EXPECT_EQ(ToHex(key.GetBytes()).substr(0, 14), "41 42 31 32 00");
}

TEST(GameServiceRecords, NoticeContentIsTheBodyAfterTheFixedPartAndAShortBodyIsLoggedNotRefused)
{
    // Builds a notice body of any length. The fixed part is 564 bytes; beyond it the index counts
    // bytes, so i / 2 picks the letter, an even i writes it and an odd i writes its zero high
    // byte.
    auto notice = [](size_t size) {
        WireWriter w;
        w.U8(1).U8(2).Utf16Fixed("Title", 50).Utf16Fixed("https://kivo.example/n", 512);
        std::vector<uint8_t> body = w.Take();
        const std::string text = "Maintenance tonight";  // 19 units, cut by the body
        for (size_t i = 0; body.size() < size; ++i) {
            body.push_back(i / 2 < text.size() ? (i % 2 == 0 ? static_cast<uint8_t>(text[i / 2]) : 0) : 0);
        }
        // Only sizes below 564 are changed by this: the loop does not run for them, and the fixed
        // part itself is cut, for 300 in the middle of the link.
        body.resize(size);
        return body;
    };
    auto exact = Decode<G2C_GetNoticeMsg>(notice(564));
    ASSERT_TRUE(exact);
    EXPECT_EQ(exact->ucSwitch, 1);
    EXPECT_EQ(exact->ucDialogType, 2);
    EXPECT_EQ(exact->GetTitle(), "Title");
    EXPECT_EQ(exact->GetLink(), "https://kivo.example/n");
    EXPECT_TRUE(exact->caContent.empty());
    EXPECT_EQ(exact->GetContent(), "");

    auto longer = Decode<G2C_GetNoticeMsg>(notice(600));
    ASSERT_TRUE(longer);
    EXPECT_EQ(longer->caContent.size(), 36u);
    // 600 - 564 leaves 36 bytes, 18 of the 19 letters, so the last t is missing.
    EXPECT_EQ(longer->GetContent(), "Maintenance tonigh");  // 18 units
    auto odd = Decode<G2C_GetNoticeMsg>(notice(567));
    ASSERT_TRUE(odd);
    // Three bytes remain after the fixed part: the M with its high byte, and half of the next
    // letter, which is dropped.
    EXPECT_EQ(odd->GetContent(), "M");

    // The capture is declared before the decode so that it is listening when the message is
    // logged.
    engine::LogCapture log;
    auto shortBody = Decode<G2C_GetNoticeMsg>(notice(300));
    ASSERT_TRUE(shortBody);
    EXPECT_TRUE(log.Has("Start Size is longer than content Size"));
    EXPECT_EQ(shortBody->GetTitle(), "Title");
    EXPECT_EQ(shortBody->GetLink(), "https://kivo.example/n");
    // The switch, the dialog type and the title take 52 bytes, so 248 of the 300 reach the link.
    // The rest of its 512 bytes has to be zero, because the link is read as text from the whole
    // field.
    EXPECT_TRUE(std::all_of(shortBody->caLink.begin() + (300 - 52), shortBody->caLink.end(), [](uint8_t b) { return b == 0; }));
    EXPECT_TRUE(shortBody->caContent.empty());
}

TEST(GameServiceRecords, SignatureSettingFillsTheThreeRecordsAndEmptyGivesZeros)
{
    const std::vector<uint8_t> sign = Hex("00112233445566778899aabbccddeeff");
    {
        // The setting is written in capitals and the expected bytes in small letters: 32 hex
        // digits give the same 16 bytes in either case. The inner block ends this setting before
        // the next one starts.
        SignatureSetting setting("00112233445566778899AABBCCDDEEFF");
        C2G_SendCustomService message;
        EXPECT_EQ(std::vector<uint8_t>(message.mPkgSign.begin(), message.mPkgSign.end()), sign);
        C2G_UploadScore score;
        EXPECT_EQ(std::vector<uint8_t>(score.mPkgSign.begin(), score.mPkgSign.end()), sign);
        std::vector<uint8_t> gather = C2G_GatherUserData().GetBytes();
        // In this record the signature stands inside, at bytes 66 to 82, with the counters
        // following it. Moving it would shift every counter.
        EXPECT_EQ(std::vector<uint8_t>(gather.begin() + 66, gather.begin() + 82), sign);
        // The score upload's field sits at the end of the record.
        std::vector<uint8_t> bytes = score.GetBytes();
        EXPECT_EQ(std::vector<uint8_t>(bytes.end() - 16, bytes.end()), sign);
    }
    SignatureSetting empty("");
    EXPECT_EQ(C2G_SendCustomService().mPkgSign, (std::array<uint8_t, 16>{}));
    EXPECT_EQ(C2G_UploadScore().mPkgSign, (std::array<uint8_t, 16>{}));
    EXPECT_EQ(C2G_GatherUserData().mPkgSign, (std::array<uint8_t, 16>{}));
}

TEST(GameServiceRecords, FixedRepliesReadTheirFieldsInOrder)
{
    WireWriter info;
    // The address is four separate bytes in written order, so it is compared as an array and no
    // byte order applies to it. The port after it is a two-byte number.
    info.Bytes(Hex("0a000002")).U16(35111).Utf16Fixed("https://kivo.example/up", 512).U8(3).Utf16Fixed("New version", 512);
    auto server = Decode<G2C_ServerInfo>(info.Data());
    ASSERT_TRUE(server);
    EXPECT_EQ(server->GetGSIp(), (std::array<uint8_t, 4>{10, 0, 0, 2}));
    EXPECT_EQ(server->mGSPort, 35111);
    EXPECT_EQ(server->GetUpgradeUrl(), "https://kivo.example/up");
    EXPECT_EQ(server->mOPType, 3);
    EXPECT_EQ(server->GetTipMsg(), "New version");

    WireWriter gift;
    gift.U32(2).Utf16Fixed("Starter", 52);
    // All five ids are written before the first count. Writing them as pairs would still give a
    // body of the right size, with the values in the wrong lists.
    for (uint32_t id : {10001u, 10002u, 0u, 0u, 0u}) gift.U32(id);
    for (int32_t n : {500, 10, 0, 0, 0}) gift.I32(n);
    auto cdkey = Decode<G2C_ExchangeCDkey>(gift.Data());
    ASSERT_TRUE(cdkey);
    EXPECT_EQ(cdkey->GetCDKeyType(), 2u);
    EXPECT_EQ(cdkey->GetKeyGiftName(), "Starter");
    EXPECT_EQ(cdkey->mItemIdList[1], 10002u);
    EXPECT_EQ(cdkey->mItemCntList[0], 500);

    WireWriter switches;
    // The second number is signed, and -5 shows that it is read back as such. Four numbers and 50
    // single bytes make the 66 of the size table.
    switches.U32(20010001).I32(-5).U32(3).U32(40).Bytes(std::vector<uint8_t>(50, 1));
    auto client = Decode<G2C_GetClientSwitch>(switches.Data());
    ASSERT_TRUE(client);
    EXPECT_EQ(client->mShowGiftPro, -5);
    EXPECT_EQ(client->mShowGiftMaxMissionid, 40u);
    EXPECT_EQ(client->mSwitchList[49], 1);

    WireWriter chest;
    // Each number equals its position, so a value read tells where it came from: ids at 0 to 7,
    // counts at 8 to 15, the third list at 16 to 23. The cost follows as the 25th number.
    for (int i = 0; i < 24; ++i) chest.U32(static_cast<uint32_t>(i));
    chest.U32(300);
    auto list = Decode<G2C_GetLuckyChestList>(chest.Data());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->GetItemIdList()[7], 7u);
    EXPECT_EQ(list->GetItemCntList()[0], 8);
    EXPECT_EQ(list->GetProList()[7], 23);
    EXPECT_EQ(list->mCostCoin, 300u);
    auto draw = Decode<G2C_GetLuckyChestAward>(WireWriter().U32(9001).I32(2).I32(7).Take());
    ASSERT_TRUE(draw);
    EXPECT_EQ(draw->mAwardItemIdx, 7);

    WireWriter online;
    // The same trick with three lists of twenty: the counts start at 20, and the last time is the
    // sixtieth number, 59.
    for (int i = 0; i < 60; ++i) online.I32(i);
    auto awards = Decode<G2C_GetOnlineAwardList>(online.Data());
    ASSERT_TRUE(awards);
    EXPECT_EQ(awards->mItemCntList[0], 20);
    EXPECT_EQ(awards->mTimeList[19], 59);

    WireWriter ads;
    // The three names take 80 bytes each, and the 400 after them belong to the record without
    // being checked here. They are not zero, so a name read past its own field would pick up some
    // of them.
    ads.Utf8Fixed("admob", 80).Utf8Fixed("vungle", 80).Utf8Fixed("vidnet", 80).Bytes(std::vector<uint8_t>(400, 0xEE));
    auto ids = Decode<G2C_GetAdsId>(ads.Data());
    ASSERT_TRUE(ids);
    EXPECT_EQ(ids->GetGoogleAdmobUnitId(), "admob");
    EXPECT_EQ(ids->GetVungleAdsId(), "vungle");
    EXPECT_EQ(ids->GetVidnetAdsGameId(), "vidnet");
    // The request takes its switch id from the settings when it is built, without a setter call.
    EXPECT_EQ(C2G_GetClientSwitch().mSwitchId, SysParamMgr::instance().pSwitchId());
}

class GatherUserDataTest : public ::testing::Test {
protected:
    // The environment is restarted before each test, so the archive starts as a new player's and
    // items added by one test are not seen by another.
    void SetUp() override { env.Restart(); }
    // Builds a new record from the archive as it stands now, so a test can gather before and after
    // a change and compare the two.
    C2G_GatherUserData Gather() { return C2G_GatherUserData(*env.mgr, env.items); }
    static std::string Text(const std::array<uint8_t, C2G_GatherUserData::LIST_SIZE>& list)
    {
        // The text ends at the first zero byte, or at the end of the field when there is none, so
        // a full list is read without running past the array.
        return std::string(list.begin(), std::find(list.begin(), list.end(), uint8_t{0}));
    }
    ArchiveTestEnv env;
};

TEST_F(GatherUserDataTest, ListsAreTheArchiveTextsJoinedWithoutATrailingBar)
{
    // A new player: no gift-pack records, one character.
    C2G_GatherUserData fresh = Gather();
    EXPECT_EQ(fresh.mUnlockGiftCnt, 0u);
    EXPECT_EQ(fresh.mUnlockGiftList, (std::array<uint8_t, C2G_GatherUserData::LIST_SIZE>{}));
    EXPECT_EQ(fresh.mUnlockHeroCnt, 1u);
    // A single entry has no bar at all, because bars stand between entries.
    EXPECT_EQ(Text(fresh.mUnlockHeroList), "20001,1");
    EXPECT_EQ(fresh.mSimCardType, 4);

    // 30004 is added before 30001 on purpose: the weapon list below keeps the order of adding and
    // is not sorted by id.
    ASSERT_TRUE(env.mgr->UpdateItem(30004, 1, false));
    ASSERT_TRUE(env.mgr->UpdateItem(30001, 1, false));
    ASSERT_TRUE(env.mgr->UpdateItem(10019, 1, false));
    C2G_GatherUserData owned = Gather();
    EXPECT_EQ(owned.mUnlockWeaponCnt, 2u);
    EXPECT_EQ(Text(owned.mUnlockWeaponList), "30004,1,1,1,1,1|30001,1,1,1,1,1");
    EXPECT_EQ(owned.mUnlockGiftCnt, 1u);
    // 10019 was added through the same UpdateItem call as the weapons but is listed with the gift
    // packs, and the weapon count stays at 2.
    EXPECT_EQ(Text(owned.mUnlockGiftList), "10019,1,1");
}

TEST_F(GatherUserDataTest, CountsAndCountersComeFromTheArchive)
{
    ASSERT_TRUE(env.mgr->UpdateItem(PlayerArchiveMgr::RACE_NO2_ITEM_ID, 4, false));
    ASSERT_TRUE(env.mgr->UpdateCrystal(9, false));
    // A reference to the archive's own data: the counters set through it are what the next Gather
    // reads.
    PlayerArchiveInfo& info = env.info();
    // The counters get different values from 1 to 7, so two exchanged positions in the record
    // would be noticed.
    info.mPurchaseAccCnt = 1;
    info.mEnterGameAccCnt = 2;
    info.mMissionPlaySecAccCnt = 3;
    info.mEndlessPlaySecAccCnt = 4;
    info.mFinishTaskAccCnt = 5;
    info.mMap2BestRound = 6;
    info.mMap3BestScore = 7;
    info.m_VIPGrade = 3;
    env.mgr->GetMissionArchive(1)->mStarCnt = 3;
    env.mgr->GetMissionArchive(2)->mStarCnt = 2;
    C2G_GatherUserData gather = Gather();
    EXPECT_EQ(gather.mCoinCnt, env.mgr->GetCoin());
    // This is the accumulated count of the item, which is a separate field from the number held.
    EXPECT_EQ(gather.mNo2AccCnt, env.mgr->GetItemArchiveInfo(PlayerArchiveMgr::RACE_NO2_ITEM_ID)->mAccCount);
    EXPECT_EQ(gather.mCrystalCnt, 9u);
    // The two missions have 3 and 2 stars and the record says 1. It is neither the sum, 5, nor the
    // number of missions with stars, 2: the mission with 2 stars does not count.
    EXPECT_EQ(gather.mStarCnt, 1u);
    // Read back by position: the counters stand where the record's table puts them.
    netpeer::WireReader in(gather.GetBytes());
    // Skips everything up to the end of the signature, which is where the first counter starts.
    in.Bytes(82);
    EXPECT_EQ(in.U32(), 1u);  // purchases
    // 21 numbers lie between, so the entries are read at 86 + 84 = 170. A field added to the
    // record before this point changes the skip.
    in.Bytes(4 * 21);
    EXPECT_EQ(in.U32(), 2u);  // entries
    in.U32();
    EXPECT_EQ(in.U32(), 3u);  // mission seconds
    in.Bytes(8);
    EXPECT_EQ(in.U32(), 4u);  // endless seconds
    // The read position goes from 194 to 1014 here. One more number is passed over, and the tasks
    // stand at 1018.
    in.Bytes(4 + 4 * 204);
    in.U32();
    EXPECT_EQ(in.U32(), 5u);  // tasks
    in.Bytes(4 + 4);
    EXPECT_EQ(in.U32(), 6u);  // map 2's best round
    in.Bytes(4 * 3);
    EXPECT_EQ(in.U32(), 7u);  // map 3's best score
    EXPECT_EQ(in.I32(), 3);   // VIP
    // 1054 bytes have been read by now, and the 90 left complete the 1144 of the size table.
    // Should this fail while the values above hold, the change is in the fields at the end.
    EXPECT_EQ(in.Left(), 42u + 22u + 4u + 22u);
}
