/*
 * Checks how the client reads its switches and what a switch reply sets off, along with the
 * status, activity-list and event messages sent around it. Some tests write the switch fields by
 * hand on an offline client, where no reply can overwrite them. Others script the game server and
 * follow the effects through the order of the recorded service calls. The tests lean on shared
 * singletons and static hooks, so one that installs an archive or a UI asset source removes it at
 * its end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NetCodeFixture.h"
#include "data/ItemSystem.h"
#include "data/archive/IPlayerArchive.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "engine/resources/ResourcePath.h"
#include "engine/ui/RectTransform.h"
#include "netpeer/WireReader.h"
#include "ui/UIPageCore.h"
#include "ui/UIPageInterface.h"
#include "ui/UISystem.h"

using netpeer::FakeGameServer;
using T = ESwitchValueType;

namespace {

// Has no behaviour of its own: whether the page is modal is decided by the asset source that
// builds it in the window test.
class UIPModalProbe : public UIPageCore {};

// Adds an offline start, a short way to script the switch reply and a count of the uploaded
// statuses.
class NetCodeSwitchTest : public NetCodeFixture {
protected:
    // An exchange that never reaches the network.
    NetCodeMgr& Offline()
    {
        // This has to be set before Start(), as the exchange reads it when it makes its first try.
        NetSettings::instance().mReachability = "never";
        return Start();
    }
    void Script(uint64_t bools, std::vector<int32_t> numbers)
    {
        FakeGameServer::Script script;
        script.bools = bools;
        script.numbers = std::move(numbers);
        // The ids are fixed for all tests. The recorded "ads" call shows the fifth, the first, the
        // second and the third of them, in that order.
        script.adIds = {"banner", "inter", "rewarded", "native", "vidnet", "audience"};
        gameServer.SetScript(script);
    }
    // This is a running total since the start of the test, not a count since the last check.
    size_t Statuses() { return Of(gameServer.Peer(), 5003).size(); }
};

}  // namespace

TEST_F(NetCodeSwitchTest, BoolSwitchesReadTheirBitAndThreeIsAlwaysOn)
{
    NetCodeMgr& codes = Offline();
    // Switch t reads bit (t - 1) & 63, so number 3 would read bit 2, whose value is 4. Both words
    // have that bit clear, so the true result cannot come from them.
    for (uint64_t word : {0ull, ~0ull ^ 4ull}) {
        codes.m_SwitchValueBools = word;
        EXPECT_TRUE(codes.GetSwitchBool(T::SHOW_ENDLESS_BUTTON)) << word;
    }
    // For number 0 the rule gives (0 - 1) & 63 = 63, so NONE reads the top bit.
    codes.m_SwitchValueBools = 1ull << 63;
    EXPECT_TRUE(codes.GetSwitchBool(T::NONE));
    EXPECT_FALSE(codes.GetSwitchBool(T::SHOW_SELF_VIDEO_AD));
    codes.m_SwitchValueBools = 1ull << 8;
    EXPECT_TRUE(codes.GetSwitchBool(T::SHOW_ONLINE_REDBAG));
    EXPECT_FALSE(codes.GetSwitchBool(T::SHOW_RANDOMCARD_AT_FINISH));
    EXPECT_TRUE(codes.GetSwitchBool(static_cast<T>(73)));  // bit 8 again, modulo 64: (73 - 1) & 63 = 8
    // One further on, (74 - 1) & 63 = 9, and that bit is clear.
    EXPECT_FALSE(codes.GetSwitchBool(static_cast<T>(74)));
    // The archive's online-award timer reads the same switch.
    ASSERT_TRUE(ArchiveHooks::Current().mGetSwitchBool);
    // The hook takes the plain number: 9 reads bit 8, which is set, and 8 reads bit 7, which is
    // not.
    EXPECT_TRUE(ArchiveHooks::Current().mGetSwitchBool(9));
    EXPECT_FALSE(ArchiveHooks::Current().mGetSwitchBool(8));
}

TEST_F(NetCodeSwitchTest, NumberSwitchesTakeTheServersValueWhileTheListHoldsIt)
{
    NetCodeMgr& codes = Offline();
    struct Case {
        std::vector<int32_t> list;
        int32_t t;
        int32_t expected;
    };
    // Eight entries reach exactly to number 8, whose 0 must win over the default of 45. Number 9
    // lies one past the end and gets its default of 40.
    const std::vector<int32_t> eight{1, 2, 3, 4, 5, 6, 7, 0};
    const std::vector<Case> cases = {
        {{}, 0, 0},      {{}, 19, 0},     {{}, 7, 40},    {{}, 8, 45},     {{}, 9, 40},    {{}, 10, 45},
        {{}, 1, 0},      {{}, 18, 0},     {eight, 8, 0},  {eight, 7, 7},   {eight, 9, 40}, {eight, 0, 0},
        {{5, 6, 7}, 3, 7}, {{5, 6, 7}, 4, 0}, {{5, 6, 7}, 8, 45}, {{5, 6, 7}, 10, 45}, {{5, 6, 7}, 18, 0},
    };
    // Number t is entry t - 1: in {5, 6, 7}, number 3 gives 7 and number 4 is past the end. There
    // 7 and 9 fall back to 40, 8 and 10 to 45, and the other numbers tried to 0.
    for (const Case& c : cases) {
        codes.m_SwitchValueNumbers = c.list;
        EXPECT_EQ(codes.GetSwitchNumber(static_cast<T>(c.t)), c.expected) << "t=" << c.t << " of " << c.list.size();
    }
}

TEST_F(NetCodeSwitchTest, TheSwitchReplyReplacesTheSwitchesAndRunsItsStepsInOrder)
{
    // Word 1 turns on switch 1 alone. The first number, 3, comes back in the recorded call "clicks
    // 3".
    Script(1, {3, 0, 0, 0, 0, 0, 0, 0});
    NetCodeMgr& codes = Start();
    EXPECT_EQ(codes.GetSwitchNumber(T::REWARDED_AD_VIDNETADS_SCALE), 45);
    // The delay starts with the reply.
    ASSERT_TRUE(RunUntil([&] { return codes.m_DelayShowSelfAds; }));
    EXPECT_EQ(codes.m_SwitchValueBools, 1u);
    // The eighth entry is 0 and replaces the default of 45 seen before the reply. The next check
    // reads a number past the eight entries and still gets 40.
    EXPECT_EQ(codes.GetSwitchNumber(T::REWARDED_AD_VIDNETADS_SCALE), 0);
    EXPECT_EQ(codes.GetSwitchNumber(T::INTERSTITIAL_AD_ADMOB_SCALE), 40);
    // A new player with switch 1 on: the window waits out the delay.
    EXPECT_EQ(services->calls,
              (std::vector<std::string>{"ads vidnet banner inter rewarded", "clicks 3", "sdk", "online awards", "activities"}));
    EXPECT_FALSE(codes.CanShowVideoAd());
    Frames(98, 0.05f, 0.05);  // 4.9 s
    EXPECT_TRUE(codes.m_DelayShowSelfAds);
    // The delay lasts five seconds: the 98 frames above end at 4.9 s, and three more reach 5.05 s.
    // Only then is the window asked for.
    Frames(3, 0.05f, 0.05);
    EXPECT_FALSE(codes.m_DelayShowSelfAds);
    EXPECT_EQ(services->calls.back(), "window");
}

TEST_F(NetCodeSwitchTest, AReturningPlayerSeesTheWindowAtOnceAndAShortListKeepsTheDefaults)
{
    // With a stored id there is no delay, so "window" is recorded between the clicks and the sdk
    // instead of last.
    SimpleLSManager::instance().SetUInt(NetCodeMgr::KEY_PLAYER_ID, 9);
    Script(1, {2, 3, 4});
    NetCodeMgr& codes = Start();
    ASSERT_TRUE(RunUntilPeerHas(gameServer.Peer(), 5003));
    EXPECT_EQ(services->calls,
              (std::vector<std::string>{"ads vidnet banner inter rewarded", "clicks 2", "window", "sdk", "online awards"}));
    EXPECT_FALSE(codes.m_DelayShowSelfAds);
    EXPECT_EQ(codes.GetSwitchNumber(T::SHOW_RATE_WHEN_WIN_LEST_STAR_CNT), 4);
    // Three entries cover numbers 1 to 3. From 4 on the defaults must hold just as they do before
    // any reply.
    for (int32_t t = 4; t <= 18; ++t)
        EXPECT_EQ(codes.GetSwitchNumber(static_cast<T>(t)), t == 7 || t == 9 ? 40 : t == 8 || t == 10 ? 45 : 0) << t;
}

TEST_F(NetCodeSwitchTest, UnforcedStatusUploadsKeepASecondApartAndForcedOnesAlwaysGo)
{
    NetCodeMgr& codes = Start();
    ASSERT_TRUE(RunUntilPeerHas(gameServer.Peer(), 5003));
    codes.BeginUploadPlayerStatus(false);  // within a second of the reply's
    codes.BeginUploadPlayerStatus(true);
    // The gap is measured on the real clock, which stands still here. The unforced call is
    // dropped, not put off, so the forced one alone brings the count from 1 to 2.
    ASSERT_TRUE(RunUntil([&] { return Statuses() == 2; }, 0.0f, 0.0));
    Frames(3, 0.0f, 0.0);
    EXPECT_EQ(Statuses(), 2u);
    // 1.01 s is just past the gap: the first of the two calls below goes out, and the second, made
    // at the same instant, is dropped.
    Frame(0.0f, 1.01);
    codes.BeginUploadPlayerStatus(false);
    codes.BeginUploadPlayerStatus(false);
    ASSERT_TRUE(RunUntil([&] { return Statuses() == 3; }, 0.0f, 0.0));

    // The delayed form: one forced upload a second (scaled) after the last of a run of calls.
    codes.BeginUploadPlayerStatusDelay();
    Frames(5, 0.1f, 0.0);
    // This call restarts the wait at 0.5 s. Nine more frames end 1.4 s after the first call but
    // only 0.9 s after this one, so nothing may have gone yet.
    codes.BeginUploadPlayerStatusDelay();
    Frames(9, 0.1f, 0.0);
    EXPECT_EQ(Statuses(), 3u);
    ASSERT_TRUE(RunUntil([&] { return Statuses() == 4; }, 0.1f, 0.0));
    // Another 1.5 s shows that the first call of the run left no upload of its own behind.
    Frames(15, 0.1f, 0.0);
    EXPECT_EQ(Statuses(), 4u);
}

TEST_F(NetCodeSwitchTest, TheUploadedStatusIsTheArchives)
{
    // The root is static and so shared with other tests; it is kept here and put back at the end.
    const auto oldRoot = engine::ResourcePath::Root();
    engine::ResourcePath::SetRoot(std::filesystem::path(KIVO_TEST_DATA_DIR) / "game" / "data" / "archive");
    ItemSystem::instance().DoInitialize();
    PlayerArchiveMgr& archive = PlayerArchiveMgr::instance();
    archive.DoInitialize();
    // The item and the coins are added before Start(), so the upload that ends the exchange finds
    // them in the archive.
    ASSERT_TRUE(archive.UpdateItem(30004, 1, false));
    ASSERT_TRUE(archive.UpdateCoin(250, false));

    Start();
    ASSERT_TRUE(RunUntilPeerHas(gameServer.Peer(), 5003));
    netpeer::PlayerStatus status = netpeer::PlayerStatus::Read(Of(gameServer.Peer(), 5003)[0].frame.payload);
    EXPECT_TRUE(status.ok);
    EXPECT_EQ(status.coin, static_cast<int32_t>(archive.GetCoin()));
    EXPECT_EQ(status.coinAcc, archive.GetCoinAcc());
    EXPECT_EQ(status.diamond, static_cast<int32_t>(archive.GetDiamond()));
    // Gun ids are read as signed 16-bit numbers; 30004 still fits below the limit of 32767.
    EXPECT_EQ(status.guns, (std::vector<int16_t>{30004}));

    // An archive left installed would go on supplying its coins and guns to the status uploads of
    // later tests.
    ArchiveHooks::Current() = {};
    IPlayerArchive::Install(nullptr);
    ItemSystem::instance().DoTerminate();
    engine::ResourcePath::SetRoot(oldRoot);
}

TEST_F(NetCodeSwitchTest, TheActivityListIsAskedOnlyWhileTheNetworkIsReachable)
{
    NetCodeMgr& codes = Offline();
    bool called = false;
    // False tells the caller that no reply will come: the callback is neither kept nor called, and
    // nothing is queued. That differs from a reachable network with an unknown game server, where
    // the request waits.
    EXPECT_FALSE(codes.BeginGetActivilyList([&](std::shared_ptr<RawNetData>) { called = true; }));
    EXPECT_FALSE(codes.m_OnRecvActivityList);
    EXPECT_TRUE(codes.m_MsgToSendGS.empty());
    EXPECT_FALSE(called);
}

TEST_F(NetCodeSwitchTest, EventsWaitForAnIdAndEachGuideStepGoesOnce)
{
    netpeer::FakeDirectory::Script hold;
    // While the directory's reply is held the client has no id, which is the state the first event
    // has to be made in.
    hold.mode = netpeer::FakeDirectory::Mode::Hold;
    directory.SetScript(hold);
    NetCodeMgr& codes = Start();
    ASSERT_TRUE(RunUntilPeerHas(directory.Peer(), 5001));
    codes.BeginUploadEvent("start", 1, 2, 3);
    // Events wait in a queue of their own, apart from the other game server messages.
    EXPECT_EQ(codes.m_MsgEventToSendGS.size(), 1u);
    directory.SetScript({});
    directory.AnswerHeld();
    ASSERT_TRUE(RunUntilPeerHas(gameServer.Peer(), 5003));
    codes.BeginUploadEvent("guide", 5, 0, 0);
    // The same step again is dropped, while step 6 goes out, so three events arrive in all,
    // counting "start".
    codes.BeginUploadEvent("guide", 5, 0, 0);
    codes.BeginUploadEvent("guide", 6, 0, 0);
    ASSERT_TRUE(RunUntilPeerHas(gameServer.Peer(), 99999, 3));
    // Without these extra frames a wrongly sent fourth event could arrive after the count.
    Frames(5);
    auto events = Of(gameServer.Peer(), 99999);
    ASSERT_EQ(events.size(), 3u);
    netpeer::WireReader first(events[0].frame.payload);
    // The name is sent as a 16-bit length and that many bytes; the length is 6 for the five
    // letters of "start".
    EXPECT_EQ(first.U16(), 6);
    EXPECT_EQ(first.Utf8Fixed(6), "start");
    EXPECT_EQ(first.U8(), 1);  // new when it was made
    EXPECT_EQ(first.U32(), 0u);
    EXPECT_EQ(first.I32(), 0);
    first.I32();
    EXPECT_EQ(first.I32(), 1);
    EXPECT_EQ(first.I16(), 2);
    EXPECT_EQ(first.I16(), 3);
    // The event was made while the id was still 0, yet its frame carries 4711, so the head gets
    // its id after the event is made.
    EXPECT_EQ(events[0].frame.playerId, 4711u);
    netpeer::WireReader third(events[2].frame.payload);
    third.U16();
    EXPECT_EQ(third.Utf8Fixed(6), "guide");
    // Skips 1 + 4 + 4 + 4 bytes, the fields read one by one from the first event, to land on the
    // first number passed to BeginUploadEvent().
    third.Bytes(13);
    EXPECT_EQ(third.I32(), 6);
}

TEST_F(NetCodeSwitchTest, TheVideoWindowNeedsSwitchOneNoDelayNoModalPageNoGuideNoBootPageAndTheMainMenu)
{
    bool modal = false;
    // The source holds modal by reference, so a page takes the value the flag has at the moment it
    // is created. It must be removed before this test's locals go away.
    UISystem::SetAssetSource([&modal](const std::string& path) -> engine::GameObject* {
        auto* rt = engine::RectTransform::Create(path.substr(path.rfind('/') + 1));
        rt->gameObject()->AddComponent<UIPageInterface>()->mModal = modal;
        return rt->gameObject();
    });
    UISystem::instance().DoInit();
    NetCodeMgr& codes = Offline();
    UIPModalProbe* page = nullptr;
    // Each row starts from a state where the window may show, and spoil breaks one condition of
    // it.
    struct Case {
        const char* name;
        std::function<void()> spoil;
    };
    const std::vector<Case> cases = {
        {"all hold", [] {}},
        {"switch 1 off", [&] { codes.m_SwitchValueBools = ~1ull; }},
        {"delay", [&] { codes.m_DelayShowSelfAds = true; }},
        {"modal page", [&] {
             modal = true;
             page = UISystem::instance().CreateAndGetUIPage<UIPModalProbe>("QyxUI/Page/");
             page->Show();
         }},
        {"guide", [&] { services->guiding = true; }},
        {"boot page", [&] { services->bootPageVisible = true; }},
        {"another state", [&] { services->stateName = "GSMissionChoose"; }},
        {"no state", [&] { services->stateName = ""; }},
    };
    for (const Case& c : cases) {
        // The switch word, the delay and the services are put back before each row, so that a
        // failure points to the row's own condition.
        codes.m_SwitchValueBools = 1;
        codes.m_DelayShowSelfAds = false;
        *services = RecordingNetCodeServices();
        c.spoil();
        EXPECT_EQ(codes.CanShowVideoAd(), std::string(c.name) == "all hold") << c.name;
        // The banner stays off in every row, even in the one where all the window's conditions
        // hold.
        EXPECT_FALSE(codes.CanShowBannerAd());
        if (page) {
            // A modal page left open would block the window in the rows after it and hide what
            // they test.
            UISystem::instance().DeleteUIPage(page);
            page = nullptr;
        }
    }
    UISystem::instance().CloseAllPage();
    UISystem::SetAssetSource(nullptr);
}
