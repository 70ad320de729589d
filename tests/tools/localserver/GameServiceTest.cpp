/*
 * GameService and DirectoryService get hand-built frames, and their replies, log texts and
 * database rows are checked; the parser for switch files is tested on its own at the end. The
 * services are built inside the tests over the fixture's database, because the switches, the port
 * and the handover differ from case to case. What must last, such as player ids, statuses and
 * messages, lies in the database and not in the service. The ad settings are process-wide, so the
 * test that changes them restores them.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "ads/AdsSettings.h"
#include "foundation/Common.h"
#include "foundation/TimeHelper.h"
#include "game/app/support/GameProcess.h"
#include "localserver/DirectoryService.h"
#include "localserver/GameService.h"
#include "localserver/LocalDatabase.h"
#include "localserver/SwitchFile.h"
#include "net/messages/C2G_SendCustomService.h"
#include "net/messages/Dir2C_GetServerAddr.h"
#include "net/messages/G2C_GetActivityListNew.h"
#include "net/messages/G2C_GetSwitchValue.h"
#include "tools/localserver/support/ServiceRequests.h"

// The local server's directory and start-up answers, served in-process and read with the game's records.
namespace {

using namespace localserver;
using namespace localserver::testing;
using netpeer::Frame;
using netpeer::WireWriter;

class StartUpService : public ::testing::Test {
protected:
    void SetUp() override
    {
        KivoUtility::Common::SetDeviceIdStore([] { return std::string("test-device"); }, nullptr);
        ASSERT_FALSE(mDatabase.Open(File()));
    }
    // A function, so that a test can open the same database file a second time.
    std::filesystem::path File() const { return mFolder.Path() / "server.db"; }

    // The player id travels in the frame's header and not in the payload; 0 stands for a player
    // who has none yet.
    static Frame Switches(uint32_t playerId)
    {
        return Frame{5002, playerId, 0, WireWriter().I32(20010001).U8(0).I32(1).Take()};
    }
    static Frame Activities(uint8_t lang)
    {
        return Frame{5005, 1000, 0, WireWriter().I32(20010001).U8(lang).I32(1).Take()};
    }

    kivo::testing::ScratchFolder mFolder;
    LocalDatabase mDatabase;
};

TEST_F(StartUpService, NewPlayersGetIdsFromTheServersOwnSequenceFromOneThousandAndOnlyIdsItGaveComeBack)
{
    {
        GameService service(mDatabase, SwitchFile());
        // The first id is 1000 and each new player gets the next one: 1000, 1001, then 1002 to
        // 1004 for the three unknown numbers. Asking with 1000 or 1002 returns the same id and
        // uses up none.
        EXPECT_EQ(service.Serve(1, Switches(0)).reply->playerId, 1000u);
        EXPECT_EQ(service.Serve(1, Switches(0)).reply->playerId, 1001u);
        EXPECT_EQ(service.Serve(1, Switches(1000)).reply->playerId, 1000u);
        // A number this server never gave out, however large, is a new player: it never moves the sequence.
        LocalService::Answer largest = service.Serve(1, Switches(0xFFFFFFFF));
        EXPECT_EQ(largest.reply->playerId, 1002u);
        EXPECT_NE(largest.log.find("unknown here, new player 1002"), std::string::npos) << largest.log;
        EXPECT_EQ(service.Serve(1, Switches(5000)).reply->playerId, 1003u);
        EXPECT_EQ(service.Serve(1, Switches(17)).reply->playerId, 1004u);
        EXPECT_EQ(service.Serve(1, Switches(1002)).reply->playerId, 1002u);
    }
    // A second database object on the same file must go on at 1005, which shows that the sequence
    // is stored in the file and not counted in memory.
    LocalDatabase reopened;
    ASSERT_FALSE(reopened.Open(File()));
    GameService service(reopened, SwitchFile());
    LocalService::Answer answer = service.Serve(1, Switches(0));
    EXPECT_EQ(answer.reply->playerId, 1005u);
    EXPECT_EQ(answer.reply->msgId, 5002u);
    EXPECT_NE(answer.log.find("new player 1005"), std::string::npos) << answer.log;
    // 1004 was given out through the first database object and is still known here.
    EXPECT_EQ(service.Serve(1, Switches(1004)).reply->playerId, 1004u);
}

TEST_F(StartUpService, TheSwitchReplyCarriesTheFilesSwitchesOverTheDefaultsAndTheSettingsAdIds)
{
    // Switches are numbered from 1 in the file and from 0 in the reply: bool.4 becomes bit 3,
    // bool.64 the top bit 63, number.7 the entry at index 6 and number.17 the one at index 16.
    auto parsed = SwitchFile::Parse("bool.4 = on\nbool.64 = on\nnumber.7 = 10\nnumber.17 = -3\n", "test.switches");
    ASSERT_TRUE(std::holds_alternative<SwitchFile>(parsed)) << std::get<std::string>(parsed);
    struct Case {
        SwitchFile switches;
        uint64_t bools;
        std::vector<int32_t> numbers;
    };
    // The second case differs from the defaults just where the file sets something: index 6 goes
    // from 40 to 10 and index 16 from 0 to -3, while the other defaults stay.
    const std::vector<Case> cases = {
        {SwitchFile(), 0, {0, 0, 0, 0, 0, 0, 40, 45, 40, 45, 0, 0, 0, 0, 0, 0, 0, 0}},
        {std::get<SwitchFile>(parsed), (uint64_t{1} << 3) | (uint64_t{1} << 63),
         {0, 0, 0, 0, 0, 0, 10, 45, 40, 45, 0, 0, 0, 0, 0, 0, -3, 0}},
    };
    AdsSettings& ads = AdsSettings::instance();
    // A copy of the old settings; ads itself is a reference, so the assignments below change the
    // shared instance.
    const AdsSettings old = ads;
    ads.mAdmobBannerUnit = "banner-unit";
    // An empty id must arrive empty and not be replaced by some default.
    ads.mAdmobInterstitialUnit = "";
    ads.mAdmobRewardedUnit = "rewarded-unit";
    ads.mVidnetGameId = "video-game";
    for (const Case& c : cases) {
        GameService service(mDatabase, c.switches);
        G2C_GetSwitchValue reply = Decode<G2C_GetSwitchValue>(*service.Serve(1, Switches(1000)).reply);
        EXPECT_EQ(reply.m_SwitchValueBools, c.bools);
        EXPECT_EQ(reply.m_SwitchValueNumbers, c.numbers);
        // The game replaces its ad ids with the reply's: those of the settings keep the stand-ins serving.
        EXPECT_EQ(reply.m_AdmobBanner, "banner-unit");
        EXPECT_EQ(reply.m_AdmobInterstitial, "");
        EXPECT_EQ(reply.m_AdmobRewarded, "rewarded-unit");
        EXPECT_EQ(reply.m_AdmobNative, "");
        EXPECT_EQ(reply.m_VidnetAds, "video-game");
        EXPECT_EQ(reply.m_AudienceNetworkInterstitial, "");
    }
    ads = old;
}

TEST_F(StartUpService, StatusesAndMessagesAreKeptAndTheMessageIsAnsweredEmptyUnder10008)
{
    GameService service(mDatabase, SwitchFile());
    // Builds a status record field by field, in the order the service reads it. The counters hold
    // their own index, 0 to 9, and the numbers 42, 7 and 11 checked below occur once each, so a
    // read that is off by a field would give a wrong value.
    auto status = [](int32_t coin) {
        WireWriter out;
        out.I32(20010001).U8(0).I32(1).I16(3).Bytes(std::vector<uint8_t>{'P', 'C', 0}).I16(1).U8(0).I16(1);
        out.I32(coin).U32(900).I32(42).U32(60);
        for (int32_t counter = 0; counter < 10; ++counter) out.I32(counter);
        out.I16(1).I16(30001).I16(0).I16(2).I16(11).I16(5);
        return Frame{5003, 1000, 0, out.Take()};
    };
    EXPECT_FALSE(service.Serve(1, status(500)).reply);
    EXPECT_FALSE(service.Serve(1, status(700)).reply);
    // Two statuses came in for the same player; the later one, with 700 coins, is the one
    // returned.
    const auto kept = mDatabase.LatestStatus(1000);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->coin, 700);
    EXPECT_EQ(kept->diamond, 42);
    EXPECT_EQ(kept->playCount, 7);
    EXPECT_EQ(kept->lastStage, 11);
    // Two bytes cannot be a whole status, so nothing may be stored for player 1001.
    LocalService::Answer cut = service.Serve(1, Frame{5003, 1001, 0, {1, 2}});
    EXPECT_FALSE(cut.reply);
    EXPECT_FALSE(mDatabase.LatestStatus(1001));

    C2G_SendCustomService message;
    // Chinese and Latin characters together show that the text is stored byte for byte.
    message.SetContent("车太快了 too fast");
    LocalService::Answer answer = service.Serve(1, Request(5008, 1000, message));
    ASSERT_TRUE(answer.reply);
    EXPECT_EQ(answer.reply->msgId, 10008u);
    EXPECT_EQ(answer.reply->playerId, 1000u);
    // The reply confirms by its id and player number alone.
    EXPECT_TRUE(answer.reply->payload.empty());
    EXPECT_EQ(mDatabase.ServiceMessages(1000), std::vector<std::string>{"车太快了 too fast"});
}

TEST_F(StartUpService, TheActivityListHoldsTwoSampleActivitiesInTheAskersLanguageAroundNow)
{
    GameService service(mDatabase, SwitchFile());
    // Taken once before the requests, so the activities must have begun by this moment and run for
    // more than another day (86400 seconds).
    const uint64_t now = KivoUtility::TimeHelper::GetTotalSecondsFromOrg();
    const std::vector<std::pair<uint8_t, std::string>> titles = {{1, "签到有礼"}, {2, "簽到有禮"}, {3, "Sign-in bonus"}};
    for (const auto& [lang, title] : titles) {
        G2C_GetActivityListNew list = Decode<G2C_GetActivityListNew>(*service.Serve(1, Activities(lang)).reply);
        ASSERT_EQ(list.m_ActivityList.size(), 2u);
        EXPECT_EQ(list.m_ActivityList[0].m_Title, title);
        for (const ActivityInfo& activity : list.m_ActivityList) {
            EXPECT_NE(activity.m_Id, 0);
            EXPECT_LE(activity.m_BeginTime, now);
            EXPECT_GT(activity.m_EndTime, now + 86400);
            // Each sample has exactly one reward entry, whichever language was asked for.
            EXPECT_EQ(activity.m_ItemType.size(), 1u);
            EXPECT_FALSE(activity.m_Content.empty());
        }
    }
}

TEST_F(StartUpService, OtherIdsAreLoggedAndNotAnswered)
{
    GameService service(mDatabase, SwitchFile());
    // 5001 belongs to the directory, so the game service must leave it alone as well. The log has
    // to name the id, since without a reply nothing else tells of the request.
    for (uint32_t id : {5001u, 5004u, 5009u, 99999u}) {
        LocalService::Answer answer = service.Serve(1, Frame{id, 1000, 0, {}});
        EXPECT_FALSE(answer.reply) << id;
        EXPECT_NE(answer.log.find(std::to_string(id)), std::string::npos) << answer.log;
    }
}

TEST_F(StartUpService, TheDirectoryPointsAtTheLocalGameServerAndHandsItsConnectionOverWhenAsked)
{
    GameService game(mDatabase, SwitchFile());
    for (bool thisConnect : {false, true}) {
        // A new directory for each case, so that a handover from the case before cannot carry
        // over.
        DirectoryService directory(35999, thisConnect, game);
        const Frame ask{5001, 0, 0, WireWriter().I32(20010001).U8(0).I32(1).Take()};
        // The first argument is the connection: 7 asks for the address here, 8 never does.
        Frame reply = *directory.Serve(7, ask).reply;
        EXPECT_EQ(reply.msgId, 5001u);
        Dir2C_GetServerAddr address = Decode<Dir2C_GetServerAddr>(reply);
        EXPECT_EQ(address.GetIPText(), "127.0.0.1");
        EXPECT_EQ(address.m_Port, 35999);
        EXPECT_EQ(address.m_IsThisConnect, thisConnect);
        // With value_or a missing host fails the comparison instead of reading an empty optional.
        EXPECT_EQ(address.m_Host.value_or("-"), "localhost");
        EXPECT_FALSE(address.m_IPv6);
        EXPECT_FALSE(address.m_UpgradeUrl);
        // The next request on that connection goes to the game server when it was handed over.
        LocalService::Answer next = directory.Serve(7, Switches(0));
        // Without a handover the directory ignores the game request even on connection 7.
        EXPECT_EQ(next.reply.has_value(), thisConnect) << next.log;
        // Connection 8 did not ask for the address first, so it gets no answer even when handover
        // is on: the handover belongs to one connection and not to the whole service.
        EXPECT_FALSE(directory.Serve(8, Switches(0)).reply);
    }
}

TEST(SwitchFileLines, BadLinesAreNamedWithTheirFileAndLine)
{
    struct Case {
        std::string text;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"number.18 = 0\n", "f:1: number.18 (the lottery's big-prize weight) cannot be set: the big prize has no item"},
        {"# comment\n\nbool.65 = on\n", "f:3: bool switches are numbered 1 to 64"},
        {"bool.2 = yes\n", "f:1: bool.2 takes on or off"},
        {"number.3 = 4.5\n", "f:1: number.3 takes a whole number"},
        {"number.3 = 99999999999\n", "f:1: number.3 takes a whole number"},
        {"number.0 = 1\n", "f:1: number switches are numbered 1 to 17"},
        {"lucky = on\n", "f:1: unknown switch \"lucky\" (bool.N or number.N)"},
        {"bool.4\n", "f:1: expected \"bool.N = on|off\" or \"number.N = value\""},
    };
    for (const Case& c : cases) {
        auto parsed = SwitchFile::Parse(c.text, "f");
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.text;
        EXPECT_EQ(std::get<std::string>(parsed), c.message);
    }
    // A comment may follow a value, spaces around a line are ignored, and a later line wins over
    // an earlier one: bool.4 is switched on and then off, which leaves no bit set.
    auto good = SwitchFile::Parse("bool.4 = on # chest\nbool.4 = off\n  number.1 = 3  \n", "f");
    ASSERT_TRUE(std::holds_alternative<SwitchFile>(good));
    EXPECT_EQ(std::get<SwitchFile>(good).mBools, 0u);
    EXPECT_EQ(std::get<SwitchFile>(good).mNumbers[0], 3);
}

}  // namespace
