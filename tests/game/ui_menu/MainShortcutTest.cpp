// The shortcut column: the ad gift's plays, wait and labels against a scripted video service, its grant
// with the play in one save, the plus red point, the pack and customer-service buttons and the switches.
#include "MenuFrameTestEnv.h"

#include <functional>

#include "foundation/TimeHelper.h"
#include "meta/LogicActivities.h"
#include "meta/LogicNetNotice.h"
#include "meta/MetaPages.h"
#include "ui/SysMsgDlgServices.h"
#include "ui/UIPSysFloatTips.h"
#include "ui_menu/UIPMainShortcut.h"
#include "ui_shop/UIPDailyTask.h"
#include "ui_shop/UIPGetReward.h"
#include "ui_shop/UIPLuckyChest.h"

namespace menu_frame_test {
namespace {

/// Rewarded videos that answer with the next scripted result at once.
class ScriptedVideos : public SysMsgDlgServices {
public:
    // The callback runs before this call returns, so when Tap comes back the grant, the popup or
    // the tip of that play is already there to check, with no frame in between.
    void ShowRewardedVideo(std::function<void(EAdRes)> onFinish) override {
        ++shown;
        // An empty script means success, which lets the fifteen-play test run without filling
        // results. The result is copied and removed before onFinish runs, so a callback that
        // starts another video would get the next entry.
        EAdRes result = results.empty() ? EAdRes::Success : results.front();
        if (!results.empty()) results.erase(results.begin());
        onFinish(result);
    }
    std::vector<EAdRes> results;
    int shown = 0;
};

class MainShortcutTest : public MenuFrameTest {
protected:
    void SetUp() override {
        MenuFrameTest::SetUp();
        // The reward popup is opened through this hook. Pointing it at the real page lets
        // CloseReward and the tests find a UIPGetReward by its type.
        MetaHooks::Current().mUIPGetRewardShowWithData = &UIPGetReward::ShowOnPage;
        auto fake = std::make_unique<ScriptedVideos>();
        // The raw pointer has to be taken before the move, which leaves fake null.
        videos = fake.get();
        SysMsgDlgServices::Install(std::move(fake));
        // Tips left from earlier would otherwise turn up in the first Tips call of a test.
        UISystem::pFloatTips().PopAllTips();
    }
    void TearDown() override {
        // After this the videos pointer must not be used; the service it points to is no longer
        // the installed one.
        SysMsgDlgServices::Install(nullptr);
        MenuFrameTest::TearDown();
    }

    /// The float tip lines shown since the last call.
    std::vector<std::string> Tips() {
        // Reading empties the list, so a second call without a new tip in between gives an empty
        // vector. Tips that have no page yet are skipped.
        std::vector<std::string> texts;
        for (const auto& tip : UISystem::pFloatTips().pFloatTipsList())
            if (tip && tip->pPage()) texts.push_back(tip->pPage()->pTxtContent()->GetText());
        UISystem::pFloatTips().PopAllTips();
        return texts;
    }
    // Does nothing when no popup is open.
    void CloseReward() {
        if (auto* popup = UISystem::instance().GetUIPage<UIPGetReward>()) popup->Hide();
    }

    // Not owned here: ownership went to Install in SetUp. Tests use it to script results and count
    // the videos started.
    ScriptedVideos* videos = nullptr;
};

TEST_F(MainShortcutTest, AdGiftFifteenPlaysADayWithAFiveSecondWaitBetween) {
    ASSERT_EQ(Info().pAdGiftCnt(), 15);
    ASSERT_EQ(Info().pAdGiftCDSeconds(), 5.0f);
    UIPMainShortcut* page = Open<UIPMainShortcut>();
    std::vector<std::string> labels;
    // 110 frames of 0.05 s make 5.5 s, just past the 5 s wait. A label is kept only when it
    // differs from the last one, so the list holds each text once, in the order shown. Part
    // seconds round up: 4.95 s left reads 5s.
    for (int i = 0; i < 110; ++i) {
        Frame(0.05f);
        if (labels.empty() || labels.back() != page->pAdText()) labels.push_back(page->pAdText());
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"5s", "4s", "3s", "2s", "1s", Text("AD.Gift.Get.Text")}));

    // A press during the wait shows the wait.
    uint32_t diamonds = Archive().GetDiamond();
    // The wait has run out in the loop above, so the first tap plays at once. Each round takes one
    // play and adds 5 diamonds, so play 3 leaves 12 plays and 15 diamonds more than at the start.
    for (int play = 1; play <= 15; ++play) {
        Tap(page->pBtnAD());
        EXPECT_EQ(Info().pAdGiftCnt(), 15 - play);
        EXPECT_EQ(Archive().GetDiamond(), diamonds + 5u * play) << "granted with the play";
        CloseReward();
        EXPECT_EQ(Archive().GetDiamond(), diamonds + 5u * play) << "the popup grants nothing more";
        // After the last play the button gives the used-up text, not the wait, so the wait checks
        // below don't apply.
        if (play == 15) break;
        EXPECT_EQ(Info().pAdGiftCDSeconds(), 5.0f);
        // One frame brings the wait to 4.95 s, which still reads 5s in the tip.
        Frame(0.05f);
        Tap(page->pBtnAD());
        // The 3 is the length of the placeholder {0}. If the text lost its placeholder, find would
        // give npos and replace would throw.
        EXPECT_EQ(Tips(), std::vector<std::string>{Text("AD.Gift.Get.Text_4").replace(Text("AD.Gift.Get.Text_4").find("{0}"), 3, "5s")});
        // 5.1 s is more than the 4.95 s left, so the next round's tap starts a video.
        Run(5.1f);
    }
    // The 14 taps made during a wait started no video.
    EXPECT_EQ(videos->shown, 15);
    EXPECT_EQ(page->pAdText(), Text("AD.Gift.Get.Text_3"));
    Tap(page->pBtnAD());
    EXPECT_EQ(videos->shown, 15);
    EXPECT_EQ(Tips(), std::vector<std::string>{Text("AD.Gift.Get.Text_1") + "15" + Text("AD.Gift.Get.Text_2")});
}

TEST_F(MainShortcutTest, AVideoThatDoesNotSucceedCostsNoPlayAndGrantsNothing) {
    // With the default 5 s wait the taps would only show the wait tip and never reach the video
    // service.
    Info().pAdGiftCDSeconds(0.0f);
    UIPMainShortcut* page = Open<UIPMainShortcut>();
    uint32_t diamonds = Archive().GetDiamond();
    // Taken in this order, one for each tap. No time passes between the taps, so the count of
    // three videos also shows that a failed one starts no wait.
    videos->results = {EAdRes::Skip, EAdRes::Failed, EAdRes::NoAd};
    for (int i = 0; i < 3; ++i) {
        Tap(page->pBtnAD());
        EXPECT_EQ(Tips(), std::vector<std::string>{Text("AD.Tips.NoAd")});
    }
    EXPECT_EQ(videos->shown, 3);
    EXPECT_EQ(Info().pAdGiftCnt(), 15);
    EXPECT_EQ(Archive().GetDiamond(), diamonds);
    EXPECT_EQ(UISystem::instance().GetUIPage<UIPGetReward>(), nullptr);
}

TEST_F(MainShortcutTest, LongWaitsReadInMinutesAndSecondsAndEachChangeIsStoredUnflushed) {
    Info().pAdGiftCDSeconds(75.0f);
    UIPMainShortcut* page = Open<UIPMainShortcut>();
    // Counted after the page has opened, so only saves made while the wait runs would show up.
    uint64_t saves = SimpleLSManager::instance().pSaveCount();
    Frame(0.05f);
    EXPECT_EQ(page->pAdText(), "1m 15s");
    // 75 s less one frame of 0.05 s and these 15 s leaves 59.95 s, rounded up to a full minute.
    // One more second leaves 58.95 s, which reads 59s without a minute part.
    Run(15.0f);
    EXPECT_EQ(page->pAdText(), "1m 0s");
    Run(1.0f);
    EXPECT_EQ(page->pAdText(), "59s");
    EXPECT_EQ(SimpleLSManager::instance().pSaveCount(), saves) << "the wait is stored without a flush";
    // This flush is what the value after Crash rests on, as the countdown itself never flushed.
    PlayerArchiveMgr::instance().SaveAdGiftData(true);
    Crash();
    EXPECT_NEAR(Info().pAdGiftCDSeconds(), 59.0f, 1.0f);
}

TEST_F(MainShortcutTest, DroppingUnflushedWritesAfterAnAdPlayNeitherLosesNorRepaysIt) {
    Info().pAdGiftCDSeconds(0.0f);
    UIPMainShortcut* page = Open<UIPMainShortcut>();
    uint32_t diamonds = Archive().GetDiamond();
    Tap(page->pBtnAD());
    // No save is asked for between the tap and the crash, so the play must have flushed by itself.
    // Both values are checked: diamonds without the used play would pay twice, and a used play
    // without diamonds would lose the reward.
    Crash();
    EXPECT_EQ(Archive().GetDiamond(), diamonds + 5);
    EXPECT_EQ(Info().pAdGiftCnt(), 14);
}

TEST_F(MainShortcutTest, ThePlusRedPointShowsWhileCollapsedWithSomethingToCollectButNeverForTheNotice) {
    // An open sign-in would light the plus point by itself and hide what the notice does.
    Info().pCanSignFlag(false);
    UIPMainShortcut* page = Open<UIPMainShortcut>();
    services->notice = true;
    page->RefreshUI_AllButtonRedPoint();
    Tap(page->pBtnPlus());
    Run(0.5f);
    EXPECT_FALSE(page->IsShowShortcut());
    EXPECT_FALSE(Shown(page, "Shortcut/Horizontal"));
    EXPECT_FALSE(Shown(page, "Shortcut/BtnPlus_RedPoint")) << "the notice alone";

    services->dailyTasks = 2;
    page->RefreshUI_RedPoint_DialyTask();
    page->RefreshUI_RedPoint();
    EXPECT_TRUE(Shown(page, "Shortcut/BtnPlus_RedPoint"));
    // The count is read while the row holding the badge is folded away, so badges must be kept up
    // to date in the collapsed state too.
    EXPECT_EQ(TextAt(page, "Shortcut/Horizontal/BtnTask/RedPoint/Num"), "2");

    Tap(page->pBtnPlus());
    Run(0.5f);
    EXPECT_TRUE(page->IsShowShortcut());
    EXPECT_TRUE(Shown(page, "Shortcut/Horizontal"));
    // The two tasks are still waiting here; the point goes because the panel is open.
    EXPECT_FALSE(Shown(page, "Shortcut/BtnPlus_RedPoint"));

    // The collapsed state survives a hide, and each badge source lights the point.
    Tap(page->pBtnPlus());
    Run(0.5f);
    // Cleared without a refresh call, so Show has to work out the red point anew.
    services->dailyTasks = 0;
    page->Hide();
    page->Show();
    EXPECT_FALSE(page->IsShowShortcut());
    EXPECT_FALSE(Shown(page, "Shortcut/BtnPlus_RedPoint"));
    Info().pCanSignFlag(true);
    page->RefreshUI_RedPoint_SignIn();
    EXPECT_TRUE(Shown(page, "Shortcut/BtnPlus_RedPoint"));
    // Sign-in has no count to show, so its badge carries a mark instead of a number.
    EXPECT_EQ(TextAt(page, "Shortcut/Horizontal/BtnSignIn/RedPoint/Num"), "!");
}

TEST_F(MainShortcutTest, TheDefaultSwitchesAndThePackButtons) {
    UIPMainShortcut* page = Open<UIPMainShortcut>();
    EXPECT_FALSE(Shown(page, "Shortcut/Vertical/BtnLuckyChest"));
    EXPECT_FALSE(Shown(page, "Gift/BtnCS"));
    EXPECT_TRUE(Shown(page, "Shortcut/Horizontal/BtnActivity"));
    EXPECT_FALSE(Shown(page, "Shortcut/Horizontal/BtnExchange"));
    EXPECT_FALSE(Shown(page, "Gift/BtnGift_2"));
    EXPECT_TRUE(Shown(page, "Gift/BtnGift"));
    EXPECT_EQ(TextAt(page, "Gift/BtnGift/Text"), Text("Gift.NewPlayer.Title"));

    services->csBtnShow = true;
    page->Hide();
    page->Show();
    EXPECT_TRUE(Shown(page, "Gift/BtnCS"));
    // Measured while both buttons are shown, to check below that the customer-service button takes
    // over this place once the pack is owned.
    float packY = page->GetChildCtrl("Gift/BtnGift")->AnchoredPosition().y;
    EXPECT_NE(page->GetChildCtrl("Gift/BtnCS")->AnchoredPosition().y, packY);
    Archive().UpdateItem(UIPMainShortcut::NEW_PLAYER_PACK, 1, false);
    page->RefreshUI_GiftBtn();
    EXPECT_FALSE(Shown(page, "Gift/BtnGift"));
    EXPECT_EQ(page->GetChildCtrl("Gift/BtnCS")->AnchoredPosition().y, packY);
}

TEST_F(MainShortcutTest, ButtonsOfLaterPagesOpenThemThroughTheServices) {
    // A fresh object sets the count of notice openings back, so the check for exactly 1 below
    // doesn't depend on earlier tests.
    LogicNetNotice::instance() = LogicNetNotice();
    UIPMainShortcut* page = Open<UIPMainShortcut>();
    // The activities come from the meta-game: a list already received opens its page.
    LogicActivities::instance().isAlreadyGetRemoteData = true;
    Tap(page, "Shortcut/Horizontal/BtnActivity");
    // The singleton outlives this test, so the flag is put back as soon as the tap has used it.
    LogicActivities::instance().isAlreadyGetRemoteData = false;
    auto* activities = UISystem::instance().GetUIPage(std::string(LogicActivities::PAGE_NAME));
    EXPECT_TRUE(activities && activities->pVisible());
    services->notice = true;
    page->RefreshUI_AllButtonRedPoint();
    EXPECT_TRUE(Shown(page, "Shortcut/Horizontal/BtnNotice/RedPoint"));
    for (const char* path : {"Shortcut/Horizontal/BtnSignIn", "Shortcut/Horizontal/BtnTask", "Shortcut/Horizontal/BtnNotice",
                             "Shortcut/Vertical/BtnSetting", "Shortcut/Vertical/BtnShop"})
        Tap(page, path);
    // Five buttons are tapped but three names are recorded: tasks and notice open pages of their
    // own, checked next. The order is that of the taps.
    EXPECT_EQ(services->opened, (std::vector<std::string>{"UIPSignIn", "UIPSetSystem", "UIPMoneyShopping 2"}));
    EXPECT_TRUE(MetaPages::IsVisible("UIPDailyTask")) << "the daily tasks open as they are";
    EXPECT_EQ(LogicNetNotice::instance().pAlreadyShowPageTimes(), 1) << "the notice page with the built-in text";
    EXPECT_FALSE(Shown(page, "Shortcut/Horizontal/BtnNotice/RedPoint"));
    // services->notice is still true, so this refresh would light the point again if the opening
    // weren't remembered.
    page->RefreshUI_AllButtonRedPoint();
    EXPECT_FALSE(Shown(page, "Shortcut/Horizontal/BtnNotice/RedPoint")) << "opened from here once";
    EXPECT_EQ(Info().pTiDateSnap().Day(), KivoUtility::TimeHelper::LocalNow().Day());
}

TEST_F(MainShortcutTest, TheMetaGameAndTheArchiveRefreshTheBadgesOfTheLivePage) {
    UIPMainShortcut* page = Open<UIPMainShortcut>();
    services->dailyTasks = 3;
    services->achievements = 1;
    services->activities = 4;
    MetaHooks& hooks = MetaHooks::Current();
    // The hooks take no page, so they must find the open one themselves.
    hooks.mUIPMainShortcutRefreshUI_RedPoint_DialyTask();
    hooks.mUIPMainShortcutRefreshUI_RedPoint_Achievement();
    ArchiveHooks::Current().mRefreshActivityRedPoint();
    EXPECT_EQ(TextAt(page, "Shortcut/Horizontal/BtnTask/RedPoint/Num"), "3");
    EXPECT_EQ(TextAt(page, "Shortcut/Horizontal/BtnAchievement/RedPoint/Num"), "1");
    EXPECT_EQ(TextAt(page, "Shortcut/Horizontal/BtnActivity/RedPoint/Num"), "4");
    // No refresh is called for the chest: the change of its item count alone has to reach the
    // badge.
    Archive().UpdateItem(PlayerArchiveMgr::CHEST_ITEM_ID, 2, false);
    EXPECT_EQ(TextAt(page, "Shortcut/Vertical/BtnLuckyChest/RedPoint/Num"), "2");
    EXPECT_TRUE(Shown(page, "Shortcut/Vertical/BtnLuckyChest/RedPoint"));
}

// The task button draws the day's tasks: after midnight yesterday's claimed task is gone from the page.
TEST_F(MainShortcutTest, TheTaskButtonPastMidnightShowsTheNewDaysDrawWithoutYesterdaysClaims) {
    UIPMainShortcut* page = Open<UIPMainShortcut>();
    auto openTasks = [&] {
        Tap(page, "Shortcut/Horizontal/BtnTask");
        auto* tasks = UISystem::instance().GetUIPage<UIPDailyTask>();
        EXPECT_NE(tasks, nullptr);
        return tasks;
    };
    auto claimedRows = [](UIPDailyTask* tasks) {
        int n = 0;
        // Each row adds 1 if its claimed mark is active, else 0.
        for (UITaskBlock* row : tasks->pTaskBolckList()) n += row->pBtnHasGet()->ActiveSelf();
        return n;
    };
    // 2023-11-14 22:13: one of the day's tasks claimed.
    UIPDailyTask* tasks = openTasks();
    ASSERT_NE(tasks, nullptr);
    ASSERT_FALSE(tasks->pTaskBolckList().empty());
    const uint32_t claimedId = tasks->pTaskBolckList()[0]->pTaskId();
    // The claim is written straight into the archive, so the open page doesn't know of it; the
    // reopened page must read it from there.
    Archive().GetTaskArchive(claimedId)->mTaskState = ETaskState::GetAward;
    tasks->Hide();
    Frame();
    // The same evening draws nothing new.
    tasks = openTasks();
    EXPECT_EQ(claimedRows(tasks), 1);
    EXPECT_EQ(Info().pLastAcceptTask_Day(), 14u);
    tasks->Hide();
    Frame();

    // A fixed seed makes the new day's draw the same on each run.
    Archive().SetTaskDrawSeed([] { return 7u; });
    Pass(2 * 3600);  // 2023-11-15 00:13
    tasks = openTasks();
    EXPECT_EQ(Info().pLastAcceptTask_Day(), 15u);
    // Fetched after the page has opened, because opening it makes the new draw. The sizes are
    // compared first, as the loop indexes both lists together and expects the same order.
    const auto records = Archive().GetTaskArchiveList();
    ASSERT_EQ(tasks->pTaskBolckList().size(), records.size());
    ASSERT_FALSE(records.empty());
    for (size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(tasks->pTaskBolckList()[i]->pTaskId(), records[i]->mId) << i;
        EXPECT_EQ(records[i]->mTaskState, ETaskState::Accept) << records[i]->mId;
        EXPECT_EQ(records[i]->mNumProgress, 0u) << records[i]->mId;
    }
    EXPECT_EQ(claimedRows(tasks), 0) << "yesterday's claim is not on the new day's page";
}

TEST_F(MainShortcutTest, TheLuckyChestButtonOpensTheWheel) {
    // Set before the page opens, since the button is hidden by default.
    services->showLuckyChest = true;
    UIPMainShortcut* page = Open<UIPMainShortcut>();
    ASSERT_TRUE(Shown(page, "Shortcut/Vertical/BtnLuckyChest"));
    Tap(page, "Shortcut/Vertical/BtnLuckyChest");
    auto* chest = UISystem::instance().GetUIPage<UIPLuckyChest>();
    ASSERT_NE(chest, nullptr);
    EXPECT_TRUE(chest->pVisible());
    // The wheel is a real page here, so the recording service must not have been asked to open
    // anything.
    EXPECT_TRUE(services->opened.empty());
}

}  // namespace
}  // namespace menu_frame_test
