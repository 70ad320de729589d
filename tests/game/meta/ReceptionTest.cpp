/*
 * Covers the comeback reward, the quit dialog, the reward popup queue and the rating flow. The
 * last check-in time in the player's archive is the state the reward and the dialog share: an hour
 * after it the reward is due, and until then the dialog counts down. Popups go through Reward00,
 * which shows one at once when its show time is open and otherwise caches it until that time
 * comes. The singletons are replaced with fresh objects per test, and hooks stand in for the pages
 * and the main menu.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WalletFixture.h"
#include "engine/device/UrlOpener.h"
#include "foundation/PDTable.h"
#include "meta/LogicRating.h"
#include "meta/MetaSettings.h"
#include "meta/ReceptionMgr.h"
#include "meta/Reward00.h"
#include "ui/ESysMsgDlgBtn.h"
#include "ui/UIPSysMsgDlg.h"

namespace {

constexpr uint32_t COIN = PlayerArchiveMgr::COIN_ITEM_ID;

class ReceptionTest : public WalletTest {
protected:
    void SetUp() override {
        WalletTest::SetUp();
        // Both singletons keep state for the run, such as the reward already being reported or
        // popups still cached. Assigning fresh objects stops one test from deciding the next.
        ReceptionMgr::instance() = ReceptionMgr();
        Reward00::instance() = Reward00();
    }
    void TearDown() override {
        // The launcher and the address outlive a test. A launcher set by a test captures a local
        // vector by reference, so it must be gone before anything else can call it.
        engine::UrlOpener::SetLauncher(nullptr);
        MetaSettings::instance().mRatingUrl.clear();
        WalletTest::TearDown();
    }
    static ReceptionMgr& Reception() { return ReceptionMgr::instance(); }
    static void CheckedInAt(uint32_t at) { Info().pLastCheckInTime(at); }
};

TEST_F(ReceptionTest, TheComebackRewardIsDueAfterAnHourOncePerRun) {
    Reception().DoInitialize();
    EXPECT_EQ(Info().pLastCheckInTime(), Now()) << "the first start starts the hour";
    CheckedInAt(Now() + 500);
    Reception().DoInitialize();
    EXPECT_EQ(Info().pLastCheckInTime(), Now()) << "a check-in in the future is brought back";

    // One second short of the hour is refused, and exactly 3600 is enough.
    CheckedInAt(Now() - 3599);
    EXPECT_FALSE(Reception().CheckReachedTimeInterval());
    // A new object plays a new run of the game; the archive, with its check-in time, stays.
    Reception() = ReceptionMgr();
    CheckedInAt(Now() - 3600);
    EXPECT_TRUE(Reception().CheckReachedTimeInterval());
    EXPECT_FALSE(Reception().CheckReachedTimeInterval()) << "once per run";
}

TEST_F(ReceptionTest, TheRewardsCoinsAndItsStampAreOneSaveAndItsPageShows) {
    UseStandInPages({"UIPReCheckInReward"});
    std::vector<std::string> shown;
    int afterwards = 0;
    MetaHooks::Current().mUIPReCheckInRewardShow = [&shown](UIPageCore* page, ReceptionMgr::AfterReward callback,
                                                            const ItemInfoPtr& item, const std::string& title,
                                                            const std::string& desc) {
        EXPECT_NE(page, nullptr);
        EXPECT_EQ(item->mItemId, COIN);
        shown.push_back(title);
        shown.push_back(desc);
        // The hook runs the callback it is handed, as a page would when done, so afterwards shows
        // that SendOutReward passed it on.
        if (callback) callback();
    };
    CheckedInAt(Now() - 4000);
    // Stores the moved check-in time first, so that the counter read next can rise just through
    // the reward.
    SimpleLSManager::instance().Save();
    uint64_t saves = SimpleLSManager::instance().pSaveCount();
    Reception().SendOutReward([&afterwards] { ++afterwards; });
    // The amount is not fixed but lies between 2000 and 2499, so it is taken from the balance
    // (20000 at the start) and reused for the expected text.
    uint32_t coins = CountOf(COIN) - 20000;
    EXPECT_GE(coins, 2000u);
    EXPECT_LE(coins, 2499u);
    EXPECT_EQ(SimpleLSManager::instance().pSaveCount(), saves + 1);
    EXPECT_EQ(shown, (std::vector<std::string>{Text("Common.ReCheckIn.Title"),
                                               MetaTips::Text("Common.ReCheckIn.Desc", {coins, Item(COIN)->pRealName()})}));
    EXPECT_EQ(afterwards, 1);
    // A crash right after keeps both the coins and the stamp, so no second reward.
    Crash();
    EXPECT_EQ(CountOf(COIN), 20000u + coins);
    EXPECT_EQ(Info().pLastCheckInTime(), Now());
    // With a fresh manager the once-per-run rule cannot be the reason for the refusal; it has to
    // come from the stored stamp.
    Reception() = ReceptionMgr();
    EXPECT_FALSE(Reception().CheckReachedTimeInterval());
    // A refused grant stamps nothing and shows nothing.
    SetCoins(Item(COIN)->mMaxCount + 0);
    // The count is written straight into the record, one above the maximum, to reach a state in
    // which the grant is refused.
    Archive().GetItemArchiveInfo(COIN)->mCount = Item(COIN)->mMaxCount + 1;
    // 5 is a value no stamping would produce, so finding it again proves the stamp was left alone.
    CheckedInAt(5);
    Reception().SendOutReward(nullptr);
    EXPECT_EQ(Info().pLastCheckInTime(), 5u);
    EXPECT_EQ(shown.size(), 2u);
}

TEST_F(ReceptionTest, TheQuitDialogCountsTheMinutesLeftRoundedUp) {
    struct Case {
        int64_t elapsed;
        std::string text;
    };
    // The minutes are (3600 - elapsed) / 60 rounded up: 3000 leaves 600 seconds, so 10; 3570
    // leaves 30 and 3599 leaves 1, both shown as 1. A check-in 200 seconds in the future would
    // give 64 but is held at 60. From 3600 on the text for a reward that is ready replaces the
    // count.
    const std::vector<Case> cases = {
        {3000, MetaTips::Text("Common.Quit.Tips.Min", {10u})}, {3570, MetaTips::Text("Common.Quit.Tips.Min", {1u})},
        {3599, MetaTips::Text("Common.Quit.Tips.Min", {1u})},  {0, MetaTips::Text("Common.Quit.Tips.Min", {60u})},
        {-200, MetaTips::Text("Common.Quit.Tips.Min", {60u})}, {3600, Text("Common.Quit.Tips.Now")},
        {90000, Text("Common.Quit.Tips.Now")},
    };
    std::vector<bool> flags;
    MetaHooks::Current().mLogicMainMenuSetOpenAskExitDlg = [&flags](bool open) { flags.push_back(open); };
    for (const Case& c : cases) {
        CheckedInAt(static_cast<uint32_t>(Now() - c.elapsed));
        Reception().ShowQuitGameTipsPage();
        auto* dlg = UISystem::instance().GetUIPage<UIPSysMsgDlg>();
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->pTextContain()->GetText(), c.text + Text("Common.AskExitGame")) << c.elapsed;
        EXPECT_EQ(dlg->pTextTitle()->GetText(), Text("Common.SysMsgTitle"));
        EXPECT_EQ(dlg->pCreatedStyle(), ESysMsgDlg::OKCANCEL);
        EXPECT_EQ(std::any_cast<std::string>(dlg->pData), "QuitGame");
        // Closes the dialog so that the next pass looks at the one it opened itself.
        UISystem::instance().CloseAllPage();
    }
    EXPECT_EQ(flags, std::vector<bool>(cases.size(), true));
}

TEST_F(ReceptionTest, TheQuitAnswerClearsTheFlagBeforeTheExit) {
    std::vector<std::string> calls;
    MetaHooks& hooks = MetaHooks::Current();
    hooks.mLogicMainMenuSetOpenAskExitDlg = [&calls](bool open) { calls.push_back(open ? "open" : "closed"); };
    hooks.mLogicMainMenuCallExitProcess = [&calls] { calls.push_back("exit"); };
    // The answer is recognised by the same "QuitGame" string the dialog carries as its data.
    // Cancel just lowers the flag; OK lowers it and then exits, in that order.
    EXPECT_TRUE(Reception().OnSysMsgDlg(nullptr, 0, ESysMsgDlgBtn::CANCEL, std::string("QuitGame")));
    EXPECT_TRUE(Reception().OnSysMsgDlg(nullptr, 0, ESysMsgDlgBtn::OK, std::string("QuitGame")));
    EXPECT_EQ(calls, (std::vector<std::string>{"closed", "closed", "exit"}));
}

// Adds a recorder for the reward page. An entry reads title, "popNext" if the page should go on to
// the next popup, the next show time as a number, and the item count, as in "first popNext 0 x1".
class RewardQueueTest : public ReceptionTest {
protected:
    void SetUp() override {
        ReceptionTest::SetUp();
        UseStandInPages({"UIPGetReward"});
        MetaHooks::Current().mUIPGetRewardShowWithData =
            [this](UIPageCore*, const std::string& title, const std::string&, const std::vector<Reward00::Item>& items,
                   Reward00::Callback_Update, bool popNext, Reward00::EShowTime next) {
                shown.push_back(title + (popNext ? " popNext " : " ") + std::to_string(static_cast<uint32_t>(next)) + " x" +
                                std::to_string(items.size()));
            };
    }
    std::vector<std::string> shown;
};

TEST_F(RewardQueueTest, APopupWaitsForItsShowTimeAndShowsWhenItOpens) {
    using T = Reward00::EShowTime;
    Reward00& rewards = Reward00::instance();
    std::vector<Reward00::Item> items{Reward00::Item(Item(COIN), 5)};
    // Neither show time is open yet, so both popups are cached.
    rewards.PushReward(T::MainMenu, "first", "", items, nullptr);
    rewards.PushReward(T::MissionResult, "second", "", items, nullptr);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(rewards.mRewardCacheList.size(), 2u);
    rewards.PopRewardAndShowByShowTime(T::None);
    EXPECT_TRUE(shown.empty()) << "0 names no show time";
    // Opening the main menu takes "first" from the cache, while "second" waits for its own time.
    // Popups from the cache carry popNext; one shown at once, like "third", does not.
    rewards.BeginShowTime(T::MainMenu);
    EXPECT_EQ(shown, std::vector<std::string>{"first popNext 0 x1"});
    // With the main menu open a new one shows at once.
    rewards.PushReward(T::MainMenu, "third", "", {}, nullptr);
    EXPECT_EQ(shown.back(), "third 0 x0");
    rewards.EndShowTime(T::MainMenu);
    rewards.PushReward(T::MainMenu, "fourth", "", {}, nullptr);
    // The main menu has been closed again, so "fourth" is cached and the count stays at 2.
    EXPECT_EQ(shown.size(), 2u);
    rewards.TriggerShowTime(T::MissionResult);
    EXPECT_EQ(shown.back(), "second popNext 4 x1");
    // All matches any show time, so it takes out "fourth", the one entry left.
    EXPECT_EQ(rewards.PopRewardAtShowTime(T::All)->mTitle, "fourth");
    // This form takes text keys: the cached title is the looked-up text, not the key.
    rewards.PushReward_GT(T::SelectMission, "Rating.Success.Title", "Rating.Success.Content", {}, nullptr);
    EXPECT_EQ(rewards.mRewardCacheList.front()->mTitle, Text("Rating.Success.Title"));
    rewards.DoLogout();
    EXPECT_TRUE(rewards.mRewardCacheList.empty());
    Reward00::RewardCache fresh;
    EXPECT_EQ(fresh.mShowTime, T::All);
    EXPECT_TRUE(fresh.IsShowTime(T::ReceiveMailFinish));
}

TEST_F(RewardQueueTest, TheLoadedPageFormFillsTheRewardPageAndLogsAFailure) {
    engine::LogCapture cap;
    // On a failed load the page and the parameters are null, so the handler must log and leave
    // both alone.
    Reward00::instance().Callback_OnUIPageLoadHandle(false, "UIPGetReward", nullptr, nullptr);
    EXPECT_TRUE(cap.Has("Load fail:UIPGetReward"));
    // The page reads its content from this table by name, so the keys and the value types must
    // match what the handler asks for. MainMenu appears as 1 in the recorded line.
    auto param = std::make_shared<KivoUtility::PDTable>();
    param->SetString("title", "loaded");
    param->SetBool("popNext", true);
    param->SetObject("itemList", std::vector<Reward00::Item>{Reward00::Item(Item(COIN), 3)});
    param->SetEnum("nextShowTime", Reward00::EShowTime::MainMenu);
    UIPageCore* page = UISystem::instance().CreateAndGetUIPage("QyxUI/Page/", "UIPGetReward");
    Reward00::instance().Callback_OnUIPageLoadHandle(true, "UIPGetReward", page, param);
    EXPECT_EQ(shown, std::vector<std::string>{"loaded popNext 1 x1"});
}

TEST_F(RewardQueueTest, TheRatingRewardGrantsTheSwitchesDiamondsWithItsPopup) {
    LogicSwitch::instance().mRatingReward = 7;
    LogicRating::instance().ObtainReward();
    EXPECT_EQ(shown, std::vector<std::string>{Text("Rating.Success.Title") + " 0 x1"});
    EXPECT_EQ(CountOf(PlayerArchiveMgr::DIAMOND_ITEM_ID), 7u);
    // The test never saves, so the diamonds and the obtained flag survive because ObtainReward
    // stores them itself.
    Crash();
    EXPECT_EQ(CountOf(PlayerArchiveMgr::DIAMOND_ITEM_ID), 7u) << "granted with the saved flag";
    EXPECT_TRUE(Info().pIsObtainRatingReward());
    LogicRating::instance().AddAndSavePopCount();
    Crash();
    EXPECT_EQ(Info().pPopRatingCount(), 1u);
}

TEST_F(RewardQueueTest, TheStoreListingOpensOnlyAsAnHttpAddress) {
    std::vector<std::string> opened;
    engine::UrlOpener::SetLauncher([&opened](const std::vector<std::string>& argv) {
        // The address is the last argument of the launch command. Returning true reports a
        // successful launch.
        opened.push_back(argv.back());
        return true;
    });
    engine::LogCapture cap;
    LogicRating::instance().GotoRatingPage();
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(cap.Count(), 1u) << "one line for no address";
    // An address with another scheme must be refused before the launcher is reached, so opened
    // stays empty and the log gets a line.
    MetaSettings::instance().mRatingUrl = "file:///etc";
    cap.Clear();
    LogicRating::instance().GotoRatingPage();
    EXPECT_TRUE(opened.empty());
    EXPECT_GE(cap.Count(), 1u) << "the refusal is logged";
    MetaSettings::instance().mRatingUrl = "https://store.example/kivoracer";
    LogicRating::instance().GotoRatingPage();
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/kivoracer"});
    // The rating page opens and goes with the popup.
    UseStandInPages({"UIPGotoRating"});
    LogicRating::instance().PopRatingDialog();
    UIPageCore* page = UISystem::instance().GetUIPage("UIPGotoRating");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->pVisible());
    LogicRating::instance().Callback_ObtainReward(nullptr);
    EXPECT_FALSE(page->pVisible());
}

}  // namespace
