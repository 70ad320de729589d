/*
 * Score uploads, rank queries and prize claims are sent as frames directly to one GameService over
 * a fresh database, and the replies are decoded for checking. The tests build up state by
 * uploading first and querying afterwards, so the order of requests is part of what they check.
 * Uploads are signed with the salt in the process-wide NetSettings, which SetUp sets and TearDown
 * resets. The fixture's Serve expects an answer and a log text each time; the test of cut requests
 * therefore calls the service itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/Common.h"
#include "game/app/support/GameProcess.h"
#include "localserver/GameService.h"
#include "localserver/LocalDatabase.h"
#include "localserver/SwitchFile.h"
#include "net/MSG_CODE.h"
#include "net/NetSettings.h"
#include "net/messages/G2C_EndlessWinnerList.h"
#include "net/messages/G2C_GetEndlessAward.h"
#include "net/messages/G2C_TopList.h"
#include "tools/localserver/support/ServiceRequests.h"

// The local game server's leaderboards, winners, score uploads and prizes, served in-process and read with
// the game's own reply records.
namespace {

using namespace localserver;
using namespace localserver::testing;
using netpeer::Frame;

class EndlessService : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fixed device id keeps the results independent of the machine.
        KivoUtility::Common::SetDeviceIdStore([] { return std::string("test-device"); }, nullptr);
        NetSettings::instance().mScoreSalt = kTestSalt;
        ASSERT_FALSE(mDatabase.Open(mFolder.Path() / "server.db"));
    }
    // Puts default settings back, so that the test salt does not leak into other tests.
    void TearDown() override { NetSettings::instance() = NetSettings(); }

    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. A missing
    // reply is recorded as a failure and an empty frame is returned, so the caller can go on.
    Frame Serve(const Frame& request)
    {
        LocalService::Answer answer = mService.Serve(1, request);
        EXPECT_FALSE(answer.log.empty());
        mLog = answer.log;
        EXPECT_TRUE(answer.reply) << answer.log;
        return answer.reply.value_or(Frame{});
    }
    G2C_TopList TopList(const std::string& device, uint32_t map = 1) { return Decode<G2C_TopList>(Serve(MapRequest(5012, device, map))); }

    kivo::testing::ScratchFolder mFolder;
    LocalDatabase mDatabase;
    GameService mService{mDatabase, SwitchFile()};
    // Overwritten by each call of Serve, so it holds the log text of the latest request only.
    std::string mLog;
};

TEST_F(EndlessService, TheTopListHoldsTheBestScorePerDeviceInOrderWithEarlierUploadsFirstAmongEqualScores)
{
    for (const auto& [device, score] : std::vector<std::pair<std::string, uint32_t>>{
             {"dev-a", 500}, {"dev-b", 900}, {"dev-c", 500}, {"dev-a", 400}, {"dev-d", 700}}) {
        // The names are made from the device id without its first four characters: "dev-a" uploads
        // as "Hero.a".
        Frame reply = Serve(Upload(device, 1, score, "Hero." + device.substr(4)));
        EXPECT_EQ(reply.msgId, 5014u);
        EXPECT_EQ(reply.result, MSG_CODE::SUCCESS);
        EXPECT_TRUE(reply.payload.empty());
    }
    // A higher score on map 2 must not show up in the list of map 1.
    Serve(Upload("dev-x", 2, 5000));

    G2C_TopList list = TopList("dev-c");
    EXPECT_EQ(list.mMapId, 1u);
    EXPECT_EQ(list.mRank, 4u);
    EXPECT_EQ(list.mScore, 500u);
    EXPECT_EQ(list.GetName(), "Hero.c");
    struct Row {
        std::string device;
        uint32_t score;
        uint32_t rank;
    };
    // dev-a keeps 500 although it uploaded 400 later. dev-c also has 500 but uploaded it after
    // dev-a, so it takes rank 4 and not a shared rank 3.
    const std::vector<Row> expected = {{"dev-b", 900, 1}, {"dev-d", 700, 2}, {"dev-a", 500, 3}, {"dev-c", 500, 4}};
    for (size_t i = 0; i < G2C_TopList::mTopList_SIZE; ++i) {
        const RankInfoUnit& entry = list.mTopList[i];
        // Slots past the four devices must be blank, so old or random data in the fixed-size array
        // would be noticed.
        if (i >= expected.size()) {
            EXPECT_EQ(entry.mScore, 0u) << i;
            EXPECT_EQ(entry.GetIMEI(), "") << i;
            continue;
        }
        EXPECT_EQ(entry.GetIMEI(), expected[i].device) << i;
        EXPECT_EQ(entry.mScore, expected[i].score) << i;
        EXPECT_EQ(entry.mRanking, expected[i].rank) << i;
        EXPECT_EQ(entry.GetName(), "Hero." + expected[i].device.substr(4)) << i;
    }

    // A device without a score still gets the list; rank 0 and an empty name say that it has no
    // place of its own.
    G2C_TopList stranger = TopList("dev-none");
    EXPECT_EQ(stranger.mRank, 0u);
    EXPECT_EQ(stranger.mScore, 0u);
    EXPECT_EQ(stranger.GetName(), "");
    EXPECT_EQ(TopList("dev-x", 2).mRank, 1u);
    EXPECT_EQ(TopList("dev-a", 3).mTopList[0].mScore, 0u);
}

TEST_F(EndlessService, AnAskerBelowTheThirtyShownEntriesStillLearnsItsRank)
{
    // The scores fall by one from 1000, so dev-29 has 971 and fills the last slot, index 29.
    // dev-30 has 970 and is found only in the asker's own fields, with rank 31.
    for (uint32_t i = 0; i < 31; ++i) Serve(Upload("dev-" + std::to_string(i), 1, 1000 - i));
    G2C_TopList list = TopList("dev-30");
    EXPECT_EQ(list.mRank, 31u);
    EXPECT_EQ(list.mScore, 970u);
    EXPECT_EQ(list.mTopList[29].mRanking, 30u);
    EXPECT_EQ(list.mTopList[29].GetIMEI(), "dev-29");
}

TEST_F(EndlessService, AnUploadWhoseCheckValueWasMadeWithAnotherSaltIsRefusedAndKeepsNothing)
{
    // The other salt is set only while the frame is built. With the test salt back in place the
    // service computes a different check value and refuses the upload.
    NetSettings::instance().mScoreSalt = "othersalt0000002";
    const Frame forged = Upload("dev-a", 1, 800);
    NetSettings::instance().mScoreSalt = kTestSalt;
    const Frame reply = Serve(forged);
    EXPECT_EQ(reply.result, MSG_CODE::UPLOAD_SCORE_FAIL);
    EXPECT_EQ(TopList("dev-a").mRank, 0u);
    EXPECT_EQ(mLog.find(kTestSalt), std::string::npos);
    EXPECT_EQ(mLog.find("othersalt"), std::string::npos);

    // Changing a signed number after signing breaks the value as well.
    Frame tampered = Upload("dev-a", 1, 800);
    // XOR with 1 flips one bit, so the byte is sure to differ from the one that was signed.
    tampered.payload[34 + 42 + 4] ^= 0x01;
    EXPECT_EQ(Serve(tampered).result, MSG_CODE::UPLOAD_SCORE_FAIL);
    // This upload is signed correctly and refused because of its map, 4. The same score on map 1
    // is accepted next, so earlier refusals do not block the device.
    EXPECT_EQ(Serve(Upload("dev-a", 4, 800)).result, MSG_CODE::UPLOAD_SCORE_FAIL);
    EXPECT_EQ(Serve(Upload("dev-a", 1, 800)).result, MSG_CODE::SUCCESS);
    EXPECT_EQ(TopList("dev-a").mScore, 800u);
}

TEST_F(EndlessService, TheWinnersAreTheMapsBestThreeWithTheirClaims)
{
    for (const auto& [device, score] : std::vector<std::pair<std::string, uint32_t>>{
             {"dev-a", 300}, {"dev-b", 900}, {"dev-c", 600}, {"dev-d", 100}})
        Serve(Upload(device, 2, score));
    // dev-c is second on map 2 with 600 behind 900, so its claim succeeds and must show up as the
    // only claimed entry below.
    Serve(MapRequest(5015, "dev-c", 2));

    G2C_EndlessWinnerList winners = Decode<G2C_EndlessWinnerList>(Serve(MapRequest(5013, "dev-d", 2)));
    EXPECT_EQ(winners.mListId, 1);
    EXPECT_EQ(winners.mMapId, 2u);
    const std::vector<std::pair<std::string, bool>> expected = {{"dev-b", false}, {"dev-c", true}, {"dev-a", false}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(winners.mWinnerList[i].mRanking, i + 1);
        EXPECT_EQ(winners.mWinnerList[i].GetIMEI(), expected[i].first);
        EXPECT_EQ(winners.mWinnerList[i].GetIfGetAward(), expected[i].second) << i;
    }
    EXPECT_EQ(winners.mWinnerList[3].mRanking, 0u);
    // dev-d is fourth with 100, so it may ask for the winners but has no entry among them.
    EXPECT_EQ(winners.GetMyWinnerUnit("dev-d"), nullptr);
}

TEST_F(EndlessService, AWinnerClaimsItsPrizeByRankOnceAndAnyoneElseIsRefusedWithoutGoods)
{
    for (const auto& [device, score] : std::vector<std::pair<std::string, uint32_t>>{
             {"dev-1", 900}, {"dev-2", 800}, {"dev-3", 700}, {"dev-4", 600}})
        Serve(Upload(device, 1, score));
    struct Case {
        std::string device;
        int32_t result;
        std::vector<std::pair<uint32_t, int32_t>> goods;
    };
    // The order matters: the second claim of dev-1 is refused because the first one succeeded.
    // dev-4 has a score but is only fourth, and dev-none has no score.
    const std::vector<Case> cases = {
        {"dev-1", MSG_CODE::SUCCESS, {{10001, 1000}, {10002, 20}}},
        {"dev-2", MSG_CODE::SUCCESS, {{10001, 500}, {10002, 10}}},
        {"dev-3", MSG_CODE::SUCCESS, {{10001, 300}}},
        {"dev-1", MSG_CODE::EXCHANGE_FAIL, {}},
        {"dev-4", MSG_CODE::EXCHANGE_FAIL, {}},
        {"dev-none", MSG_CODE::EXCHANGE_FAIL, {}},
    };
    for (const Case& c : cases) {
        Frame reply = Serve(MapRequest(5015, c.device, 1));
        EXPECT_EQ(reply.msgId, 5015u);
        EXPECT_EQ(reply.result, c.result) << c.device << ": " << mLog;
        G2C_GetEndlessAward award = Decode<G2C_GetEndlessAward>(reply);
        // A refusal still carries a full record with the map's number, but with an empty prize
        // name and no goods.
        EXPECT_EQ(award.mMapId, 1u);
        EXPECT_EQ(award.GetAwardName(), c.goods.empty() ? "" : "Local prize") << c.device;
        for (size_t i = 0; i < G2C_GetEndlessAward::mItemList_SIZE; ++i) {
            // Slots beyond the expected goods must be zero in both lists: for dev-3 slot 0 holds
            // 10001 with 300, and the slots after it hold 0 and 0.
            const auto good = i < c.goods.size() ? c.goods[i] : std::pair<uint32_t, int32_t>{0, 0};
            EXPECT_EQ(award.mItemIdList[i], good.first) << c.device << " " << i;
            EXPECT_EQ(award.mItemCntList[i], good.second) << c.device << " " << i;
        }
    }
}

TEST_F(EndlessService, ARequestCutShortIsLoggedAndNotAnswered)
{
    // Three bytes are too short for any of these four requests, so decoding must stop before
    // anything is stored or answered.
    for (uint32_t id : {5012u, 5013u, 5014u, 5015u}) {
        LocalService::Answer answer = mService.Serve(1, Frame{id, 1000, 0, {1, 2, 3}});
        EXPECT_FALSE(answer.reply) << id;
        EXPECT_NE(answer.log.find("cut short"), std::string::npos) << answer.log;
    }
}

}  // namespace
