/*
 * Checks how activities progress, finish, pay their rewards and get their list from a game server.
 * ActivitiesTest puts rows straight into the activity table, while ActivitiesListTest adds a fake
 * server and real network ticks, so a list travels from the page's request through the connection
 * into the same table. Both work on singletons, which is why the set-up clears the loaded flag,
 * the block id and the table before a test body runs. Reward popups and the main menu's pending
 * tip are caught by hooks and compared as plain values. Where saving matters, the records are read
 * again after Crash().
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "ActivityRows.h"
#include "SaveWatch.h"
#include "game/net/ScriptedLookups.h"
#include "meta/LogicActivities.h"
#include "meta/MetaPages.h"
#include "net/NetCodeMgr.h"
#include "net/NetMgr.h"
#include "net/NetSettings.h"
#include "netpeer/FakeGameServer.h"

// Server activities: progress by kind, claims of the server's reward lists paid once, and the list asked of
// the game server once per run.
namespace {

// Currencies are items with ids of their own, so CountOf reads a balance like any stock and a
// reward list pays coins simply by naming 10001.
constexpr uint32_t COIN = PlayerArchiveMgr::COIN_ITEM_ID;
constexpr uint32_t DIAMOND = PlayerArchiveMgr::DIAMOND_ITEM_ID;
using S = ETaskState;
using T = EActivityType;

class ActivitiesTest : public SaveWatchTest {
protected:
    void SetUp() override {
        SaveWatchTest::SetUp();
        // Receives the finish tip that cannot float at once, as in a race; the hook writes into
        // this fixture, so a test can tell a postponed tip from a lost one.
        MetaHooks::Current().mLogicMainMenuSetFinishActivity_Tips = [this](bool v) { pending = v; };
        UseStandInPages({"UIPGetReward", "UIPActivities"});
        // Flattens the reward page's arguments into one string, the items in the order given. 500
        // coins and 2 props end in " | 10001 x500 | 50005 x2", so one comparison covers title,
        // text, ids, counts and order.
        MetaHooks::Current().mUIPGetRewardShowWithData =
            [this](UIPageCore*, const std::string& title, const std::string& contain,
                   const std::vector<Reward00::Item>& items, Reward00::Callback_Update, bool, Reward00::EShowTime) {
                std::string text = title + ": " + contain;
                for (const auto& item : items)
                    text += " | " + std::to_string(item.mItemCfg->mItemId) + " x" + std::to_string(item.mItemCount);
                popups.push_back(text);
            };
        LogicActivities& activities = LogicActivities::instance();
        // The singleton keeps its state from one test to the next. A loaded flag left true would
        // let the page open without asking the server, and an old block id would look like a wait
        // still running.
        activities.isAlreadyGetRemoteData = false;
        activities.mRequestListBlockID = 0;
        ItemSystem::instance().pActCfgCollector().Clear();
    }
    static LogicActivities& Activities() { return LogicActivities::instance(); }
    static ActivitiesArchiveInfo& Record(uint32_t id) { return *Archive().GetActivitiesArchive(id); }
    // Builds the text the popup hook in SetUp would record for these lines. The two formats must
    // change together, or each claim test that expects a popup fails.
    static std::string Popup(const std::vector<std::pair<uint32_t, uint32_t>>& lines) {
        std::string text = Text("GetTaskAward.Title") + ": " + Text("GetTaskAward.Succeed");
        for (auto [id, count] : lines) text += " | " + std::to_string(id) + " x" + std::to_string(count);
        return text;
    }

    // Starts false, so true after a finish proves that the main menu's hook was called.
    bool pending = false;
    std::vector<std::string> popups;
};

// Follows the results of CheckAndFinishActivity: Upate while the progress is below the parameter,
// Finish once it is reached, Null when the value given does not concern the activity. Day 5 of 7
// gives Upate although the load had already counted 5, and day 7 gives Finish.
TEST_F(ActivitiesTest, SignInDaysUnlocksAndTheFirstPaymentFinishTheirActivities) {
    // Set before the load, because the records take the sign-in days into their progress as they
    // are made.
    Info().pSignInDays(5);
    LoadServerActivities({ServerActivity(1, T::CheckIn, 7), ServerActivity(2, T::UnlockGun, 30003),
                          ServerActivity(3, T::FirstPay, 1), ServerActivity(4, T::CanGet, 0, BtnActionType::AcptReward)});
    EXPECT_EQ(Record(1).mNumProgress, 5u) << "the list already counts the days";
    EXPECT_EQ(Record(4).mActivitiesState, S::Finish) << "claimable as soon as the list arrives";
    EXPECT_EQ(Activities().GetFinishActivitieCount(), 1u);

    EXPECT_EQ(Activities().CheckAndFinishActivity(T::CheckIn, 0, false), S::Upate);
    EXPECT_EQ(Record(1).mActivitiesState, S::Accept);
    EXPECT_TRUE(Tips().empty());
    Info().pSignInDays(7);
    EXPECT_EQ(Activities().CheckAndFinishActivity(T::CheckIn, 0, true), S::Finish);
    EXPECT_EQ(Record(1).mNumProgress, 7u);
    EXPECT_EQ(Tips(), std::vector<std::string>{Text("Finish.Activities.FloatTips")});

    // The gun: the other gun changes nothing, the owned one finishes it, and in a race the tip waits.
    Archive().UpdateItem(30003, 1, false);
    // Both guns are owned from here on, so the Null below comes from the id 30004 not matching the
    // activity's parameter 30003, not from a gun the player lacks.
    Archive().UpdateItem(30004, 1, false);
    EXPECT_EQ(Activities().CheckAndFinishActivity(T::UnlockGun, 30004, false), S::Null);
    EXPECT_EQ(Record(2).mActivitiesState, S::Accept);
    state = "GSRace";
    // Starts from an empty tip list, so a tip found below could only come from this gun.
    ClearTips();
    EXPECT_EQ(Activities().CheckAndFinishActivity(T::UnlockGun, 30003, false), S::Finish);
    EXPECT_TRUE(Tips().empty());
    EXPECT_TRUE(pending);

    // The activity's parameter is 1: a value of 0 leaves it accepted and a value of 1 finishes it.
    EXPECT_EQ(Activities().CheckAndFinishActivity(T::FirstPay, 0, false), S::Null);
    EXPECT_EQ(Record(3).mActivitiesState, S::Accept);
    EXPECT_EQ(Activities().CheckAndFinishActivity(T::FirstPay, 1, false), S::Finish);
    Crash();
    EXPECT_EQ(Record(1).mActivitiesState, S::Finish) << "saved with the flush";
}

// The ids and counts are parallel lists read by position. A position pays when its id has an item
// and its count lies between 1 and 2^31 - 1; a bad one is passed over without stopping those after
// it. If no position pays, the claim returns false, shows no popup and leaves the activity at
// Finish instead of GetAward.
TEST_F(ActivitiesTest, AClaimPaysEveryValidPositionAndSkipsTheRest) {
    struct Case {
        const char* what;
        std::vector<uint32_t> items, counts;
        // Decides three expectations at once: the claim's return value, the state it leaves and
        // whether a popup appears.
        bool claimed;
        std::vector<std::pair<uint32_t, uint32_t>> lines;
        uint32_t coins, diamonds, props;
    };
    // The lists hold unsigned numbers, so -5 arrives as 4294967291, which lies above 2^31 - 1 just
    // as 3000000000 does.
    const uint32_t negative = static_cast<uint32_t>(-5);
    const std::vector<Case> cases = {
        {"coins, an empty position and props", {10001, 0, 50005}, {500, 0, 2}, true, {{COIN, 500}, {50005, 2}}, 500, 0, 2},
        {"diamonds", {10002}, {30}, true, {{DIAMOND, 30}}, 0, 30, 0},
        {"a count past 2^31 - 1 skipped", {10001, 10002}, {3000000000u, 4}, true, {{DIAMOND, 4}}, 0, 4, 0},
        {"a negative count skipped", {50005, 10001}, {negative, 9}, true, {{COIN, 9}}, 9, 0, 0},
        {"an unknown id skipped", {4711, 50005}, {1, 1}, true, {{50005, 1}}, 0, 0, 1},
        {"nothing valid", {4711, 0, 10001}, {1, 0, 0}, false, {}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        NewPlayer();
        // With no coins to begin with, the expected coins can be compared as a balance. The
        // diamonds are compared the same way and rely on a new player having none.
        SetCoins(0);
        popups.clear();
        LoadServerActivities({ServerActivity(9, T::CanGet, 0, BtnActionType::AcptReward, c.items, c.counts)});
        // Read before the claim, so the check holds whatever stock of props a new player starts
        // with.
        uint32_t props = CountOf(50005);
        EXPECT_EQ(Activities().GetActivitiesAward(9), c.claimed) << c.what;
        EXPECT_EQ(Record(9).mActivitiesState, c.claimed ? S::GetAward : S::Finish) << c.what;
        EXPECT_EQ(CountOf(COIN), c.coins) << c.what;
        EXPECT_EQ(CountOf(DIAMOND), c.diamonds) << c.what;
        EXPECT_EQ(CountOf(50005) - props, c.props) << c.what;
        EXPECT_EQ(popups, c.claimed ? std::vector<std::string>{Popup(c.lines)} : std::vector<std::string>{}) << c.what;
        // Covers both outcomes: a paid activity is already at GetAward, and one with nothing valid
        // still has nothing to pay.
        EXPECT_FALSE(Activities().GetActivitiesAward(9)) << c.what << ": only once";
    }
    EXPECT_FALSE(Activities().GetActivitiesAward(4711)) << "no such activity";
}

// The rewards and the GetAward state have to reach the save together. If the payment were saved
// without the state, a restart would offer the same rewards again; the other way round, they would
// be lost.
TEST_F(ActivitiesTest, AClaimIsPaidWithItsStateInOneSave) {
    LoadServerActivities(
        {ServerActivity(9, T::CanGet, 0, BtnActionType::AcptReward, {10001, 10002, 50005}, {500, 20, 3})});
    uint32_t coins = CountOf(COIN);
    uint32_t props = CountOf(50005);
    Watch("an activity claim", [] { EXPECT_TRUE(LogicActivities::instance().GetActivitiesAward(9)); });
    // The balances and the state are read only after this, so they speak for what was saved and
    // not for what was merely in memory.
    Crash();
    EXPECT_EQ(CountOf(COIN), coins + 500);
    EXPECT_EQ(CountOf(DIAMOND), 20u);
    EXPECT_EQ(CountOf(50005), props + 3);
    EXPECT_EQ(Record(9).mActivitiesState, S::GetAward);
    EXPECT_FALSE(Activities().GetActivitiesAward(9));
}

/// The list from a fake game server through the start-up exchange's own connection (its address set as
/// the directory would have given it; the directory's lookup never answers).
class ActivitiesListTest : public ActivitiesTest {
protected:
    // The old settings are copied before the first change so that TearDown can put them back. The
    // server's script and the reachability are in place before the start-up exchange is created,
    // so nothing can connect to a half-prepared server.
    void SetUp() override {
        ActivitiesTest::SetUp();
        NetSettings& settings = NetSettings::instance();
        mOldSettings = settings;
        settings.mReachability = "always";
        settings.mDirHost = "dir.test";
        settings.mDirFallback = "127.0.0.2";
        NetMgr::instance().DoInit();
        // Registers the activity logic for network events, which it needs to follow the connection
        // it sends on.
        NetMgr::instance().RegINotifyNetEvent(&LogicActivities::instance());
        FakeGameServer::Script script;
        // These two rows are the count of 2 that the tests below expect in the table after a load.
        script.activities = {netpeer::FakeGameServer::Activity::Named(21, "Week"), netpeer::FakeGameServer::Activity::Named(22, "Month")};
        gameServer.SetScript(script);
        NetCodeMgr::Init();
        codes = NetCodeMgr::instance();
        // A fatal check, because the lines after it write through this pointer.
        ASSERT_NE(codes, nullptr);
        codes->m_GSAddr = "127.0.0.1";
        codes->m_GSPort = gameServer.Port();
    }
    // Undoes SetUp in reverse: the network goes down while the settings it ran with still stand,
    // then the settings return, and the base fixture goes last.
    void TearDown() override {
        NetMgr::instance().DoDestroy();
        NetSettings::instance() = mOldSettings;
        ActivitiesTest::TearDown();
    }
    using FakeGameServer = netpeer::FakeGameServer;

    /// A frame of the game with a network tick.
    void NetFrame(float dt = 0.02f) {
        Frame(dt);
        NetMgr::instance().DoUpdate(dt);
        // Sockets need real time while the game moves by dt, so each frame gives them a
        // millisecond of wall time to make progress.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    /// Frames until the condition holds or 10 s of wall time pass; whether it held.
    bool RunUntil(const std::function<bool()>& done, float dt = 0.02f) {
        // The limit is in wall time, so a test may pass a tiny dt and wait for the network without
        // using up the game's own timers. The condition is tested first, so one that already holds
        // runs no frame.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            NetFrame(dt);
        }
        return true;
    }
    size_t ListRequests() {
        size_t n = 0;
        // The comparison adds 1 for a list request and 0 for other frames, such as the older
        // request 5002.
        for (const auto& r : gameServer.Peer().Frames()) n += r.frame.msgId == 5005;
        return n;
    }
    static bool PageShown() { return MetaPages::IsVisible(LogicActivities::PAGE_NAME); }

    ScriptedLookups lookups;
    FakeGameServer gameServer;
    NetCodeMgr* codes = nullptr;

private:
    NetSettings mOldSettings;
};

// The first opening shows the request tip and a block, and the page appears only once the answer
// has filled the table. The second finds the loaded flag set and opens within the call, with no
// frame in between.
TEST_F(ActivitiesListTest, ThePageAsksForTheListOnceAndOpensFromMemoryAfterwards) {
    Activities().ShowActivitiesPage(false);
    EXPECT_EQ(Tips(), std::vector<std::string>{Text("Common.RequestNetwork")});
    EXPECT_NE(Activities().mRequestListBlockID, 0u);
    ASSERT_TRUE(RunUntil([] { return PageShown(); }));
    EXPECT_TRUE(Activities().isAlreadyGetRemoteData);
    EXPECT_EQ(Activities().mRequestListBlockID, 0u);
    EXPECT_TRUE(Tips().empty());
    EXPECT_EQ(ItemSystem::instance().pActCfgCollector().GetAllCount(), 2);
    EXPECT_NE(Archive().GetActivitiesArchive(22), nullptr) << "a record for each row";
    // Hidden first, so that the page being visible below proves the second call opened it.
    UISystem::instance().GetUIPage(LogicActivities::PAGE_NAME)->Hide();
    Activities().ShowActivitiesPage(false);
    EXPECT_TRUE(PageShown());
    // Gives a second request, had one been sent, time to reach the server before the count is
    // taken.
    for (int i = 0; i < 20; ++i) NetFrame();
    EXPECT_EQ(ListRequests(), 1u);
}

// Both calls find no network and send nothing, and no block is left up that an answer would have
// to end. The argument true makes the load silent; false tells the player.
TEST_F(ActivitiesListTest, OfflineNothingIsSentAndOnlyTheShownPageSaysSo) {
    NetSettings::instance().mReachability = "never";
    Activities().ShowActivitiesPage(true);
    EXPECT_TRUE(Tips().empty()) << "a silent load tells nothing";
    Activities().ShowActivitiesPage(false);
    EXPECT_EQ(Tips(), std::vector<std::string>{Text("Common.NotConnect")});
    EXPECT_EQ(Activities().mRequestListBlockID, 0u);
    for (int i = 0; i < 20; ++i) NetFrame();
    EXPECT_TRUE(gameServer.Peer().Frames().empty());
    EXPECT_FALSE(PageShown());
}

TEST_F(ActivitiesListTest, AListAfterTheTimeOutIsLoadedAndOpensNoPage) {
    Activities().ShowActivitiesPage(false);
    // Steps of 1 ms keep the game clock almost still while the request travels, so the wait has
    // not run out before the server has it.
    ASSERT_TRUE(RunUntil([this] { return ListRequests() == 1; }, 0.001f));
    // The answer waits in the network while the wait runs out.
    Run(10.1f);
    EXPECT_EQ(Tips(), std::vector<std::string>{Text("Common.RequestNetworkTimeout")});
    EXPECT_EQ(Activities().mRequestListBlockID, 0u);
    // Network ticks start again here and deliver the late list. It still fills the table, so the
    // next opening needs no request, but the page stays closed because its wait is over.
    ASSERT_TRUE(RunUntil([] { return LogicActivities::instance().isAlreadyGetRemoteData; }));
    EXPECT_EQ(ItemSystem::instance().pActCfgCollector().GetAllCount(), 2);
    EXPECT_FALSE(PageShown());
}

// A silent load differs from the page's own only in what is shown: no tip, no block and no page,
// yet both rows arrive.
TEST_F(ActivitiesListTest, ANewPlayersSilentLoadOpensNothing) {
    Activities().ShowActivitiesPage(true);
    EXPECT_TRUE(Tips().empty());
    EXPECT_EQ(Activities().mRequestListBlockID, 0u);
    ASSERT_TRUE(RunUntil([] { return LogicActivities::instance().isAlreadyGetRemoteData; }));
    EXPECT_EQ(ItemSystem::instance().pActCfgCollector().GetAllCount(), 2);
    EXPECT_FALSE(PageShown());
    EXPECT_TRUE(Tips().empty());
}

// RequireActivitiesList sends 5002 on a connection separate from the start-up exchange's. The
// player id is set beforehand because the frames carry it in their header; their payload is empty.
TEST_F(ActivitiesListTest, TheOlderRequestGoesOnAConnectionOfItsOwn) {
    codes->m_PlayerId = 1234;
    Activities().RequireActivitiesList();
    EXPECT_NE(Activities().mGSConnId, 0u);
    EXPECT_NE(Activities().mGSConnId, codes->m_GSConn);
    ASSERT_TRUE(RunUntil([this] {
        for (const auto& r : gameServer.Peer().Frames())
            if (r.frame.msgId == 5002) return true;
        return false;
    }));
    // The message is held until the connection can take it and let go once sent, so a null here
    // means that nothing is left to send again.
    EXPECT_EQ(Activities().mMsgToSend, nullptr);
    for (const auto& r : gameServer.Peer().Frames()) {
        EXPECT_EQ(r.frame.playerId, 1234u);
        EXPECT_TRUE(r.frame.payload.empty());
    }
}

// A failed page load is only logged, with the page's name, while a loaded page is made visible.
// The block step then recounts the sign-in days at once and refreshes the list about a second
// later: nothing after 0.9 s, one call by 1.1 s.
TEST_F(ActivitiesTest, TheLoadedPageFormAndTheBlockStepRefreshThePage) {
    engine::LogCapture cap;
    Activities().Callback_OnUIPActivitiesHandle(false, "UIPActivities", nullptr, nullptr);
    EXPECT_TRUE(cap.Has("Load fail:UIPActivities"));
    UIPageCore* page = UISystem::instance().CreateAndGetUIPage("QyxUI/Page/", "UIPActivities");
    Activities().Callback_OnUIPActivitiesHandle(true, "UIPActivities", page, nullptr);
    EXPECT_TRUE(page->pVisible());
    recorder.Record(MetaHooks::Current().mUIPActivitiesRefreshScrollList);
    // Drops the calls recorded so far, so the later checks see only what the block step causes.
    recorder.Take();
    Info().pSignInDays(3);
    LoadServerActivities({ServerActivity(1, T::CheckIn, 7)});
    // Changed after the load counted 3, so a progress of 4 can only come from OnBlockInit.
    Info().pSignInDays(4);
    Activities().OnBlockInit({});
    EXPECT_EQ(Record(1).mNumProgress, 4u);
    Run(0.9f);
    EXPECT_TRUE(recorder.Take().empty());
    Run(0.2f);
    EXPECT_EQ(recorder.Take(), std::vector<std::string>{"UIPActivities::RefreshScrollList"});
}

}  // namespace
