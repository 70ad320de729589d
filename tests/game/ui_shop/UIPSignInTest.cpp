// The monthly sign-in calendar on its shipped templates, with the clock set per test: the cells by the
// month's length and the days claimed, the claim's grant, flags, popup and single flush, the VIP double,
// the fragment bar, the gift page after a close, and what a restart on the same day, the next day or in a
// new month offers.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/DataHooks.h"
#include "data/config/GunCfg.h"
#include "game/meta/MetaTestEnv.h"
#include "meta/LogicSwitch.h"
#include "meta/MetaPages.h"
#include "engine/core/Log.h"
#include "meta/NewbieGuideMgr.h"
#include "meta/NewbieGuidePages.h"
#include "meta/Reward00.h"
#include "ui/EventClickListener.h"
#include "ui_shop/UIPGetReward.h"
#include "ui_shop/UIPSignIn.h"

namespace {

// A test sets the date with StartOn(), then the claimed days and the claim flag, opens the
// calendar and taps cells. With n days claimed and the flag set, the cell at index n is the
// claimable one; a tap on another configured cell just shows its item. Results are read from the
// archive, the cells, the reward popup and the recorded item info calls. StartOn() must come
// before the flags, because it restarts the game and the restart settles them from the date and
// the saved archive.
class UIPSignInTest : public MetaTest {
protected:
    void SetUp() override {
        MetaTest::SetUp();
        MetaHooks::Current().mUIPGetRewardShowWithData = &UIPGetReward::ShowOnPage;
        // Reward00 and the guide manager are shared between tests, so they are reset both before
        // and after each one.
        Reward00::instance().DoLogout();
        NewbieGuideMgr::DoDestroy();
        // Recording the item info calls separates a tap that claimed from one that merely showed
        // the item.
        DataHooks::SetShowItemInfo([this](const ItemInfoPtr& item, const std::string&) { mShownInfo.push_back(item->pItemId()); });
    }
    void TearDown() override {
        NewbieGuideMgr::DoDestroy();
        DataHooks::SetShowItemInfo(nullptr);
        Reward00::instance().DoLogout();
        // UseTable() rewrites tables held by this shared object; initializing it again keeps those
        // rows out of later tests.
        ItemSystem::instance().DoInitialize();
        MetaTest::TearDown();
    }

    /// The clock at noon of that date, then a start of the game, with a gun chosen (no guide).
    void StartOn(int year, int month, int day) {
        std::tm date{};
        // std::tm counts years from 1900 and months from 0, so 10 March 2026 is stored as 126, 2
        // and 10.
        date.tm_year = year - 1900;
        date.tm_mon = month - 1;
        date.tm_mday = day;
        // timegm reads the fields as UTC. At noon, a local offset of less than twelve hours still
        // gives the same date.
        date.tm_hour = 12;
        At(static_cast<double>(timegm(&date)));
        Restart();
        // Comes after the restart, which reloads the archive and could replace a value set
        // earlier.
        Info().pCurGunId(30001);
    }
    UIPSignIn* Open(bool fromMainMenu = false) {
        auto* page = UISystem::instance().CreateAndGetUIPage<UIPSignIn>(MetaPages::PAGE_FOLDER);
        EXPECT_NE(page, nullptr);
        if (!page) return nullptr;
        // Has to be set before the page closes. The default of false keeps the gift page out of
        // the tests that are not about it.
        page->pShowNoticePageOnHide(fromMainMenu);
        page->AnimationShow();
        Run(0.3f);
        return page;
    }
    static void Tap(engine::GameObject* go) {
        engine::PointerEventData data;
        go->GetComponentExact<EventClickListener>()->onPointerClick(data, go);
    }
    // A missing component counts as not shown, so a check for false passes for it too.
    static bool Shown(engine::Component* c) { return c && c->gameObject()->ActiveSelf(); }
    // The index is the day minus one: entry 0 stands for day 1.
    static std::vector<bool> Claimed(UIPSignIn* page) {
        std::vector<bool> out;
        for (UISignInButton* cell : page->pSignInBtnList()) out.push_back(Shown(cell->pHaveSignInIma()));
        return out;
    }
    // Replaces the calendar with the given item and count pairs, the first pair being day 1.
    // Called before StartOn(), since the rows outlast the restart.
    static void UseTable(const std::vector<std::pair<uint32_t, uint32_t>>& rows) {
        SignInCfgMgr& table = ItemSystem::instance().pSignInCfgMgr();
        table.ClearCfg();
        // Both tables get the same rows, so the month a test picks does not matter.
        for (int month : {1, 2})  // the odd and the even table
            for (size_t i = 0; i < rows.size(); ++i) {
                auto row = std::make_shared<SignInCfg>();
                row->mDay = static_cast<uint32_t>(i + 1);
                row->mRewardItemID = rows[i].first;
                row->mRewardCount = rows[i].second;
                table.AddCfg(row, month);
            }
    }
    // An item that was never owned has no record, which counts as 0.
    static uint32_t CountOf(uint32_t itemId) {
        auto record = Archive().GetItemArchiveInfo(itemId);
        return record ? record->pCount() : 0;
    }
    // Works for guns alone: neither the item nor its gun configuration is checked for null.
    static uint32_t Needed(uint32_t gunId) { return Item(gunId)->pGunCfg()->pNeedFragment(); }
    // Null as long as the popup has not been created, which the tests use to show that nothing was
    // claimed.
    UIPGetReward* Popup() { return UISystem::instance().GetUIPage<UIPGetReward>(); }

    std::vector<uint32_t> mShownInfo;
};

TEST_F(UIPSignInTest, FiveClaimedDaysShowOneToFiveClaimedSixClaimableAndSevenOnlyShowsItsItem) {
    StartOn(2026, 3, 10);
    Info().pSignInDays(5);
    Info().pCanSignFlag(true);
    UIPSignIn* page = Open();
    ASSERT_EQ(page->pSignInBtnList().size(), 31u);
    const std::vector<bool> claimed = Claimed(page);
    // Indexes 0 to 4 are days 1 to 5; index 5, day 6, is the one cell with the red mark.
    for (size_t i = 0; i < claimed.size(); ++i) EXPECT_EQ(claimed[i], i < 5) << i;
    for (size_t i = 0; i < claimed.size(); ++i) EXPECT_EQ(Shown(page->pSignInBtnList()[i]->pImgRedTip()), i == 5) << i;
    EXPECT_EQ(page->pSignInBtn(), page->pSignInBtnList()[5]);
    EXPECT_EQ(page->pSignInBtnList()[0]->pTexItem()->GetText(), "×2000");
    EXPECT_EQ(page->pSignInBtnList()[0]->pImaItem()->Sprite(), Item(10001)->pIconPath());
    EXPECT_EQ(page->GetChildCtrl<engine::Text>("Image_b1/MonthTitle")->GetText(), Text("Month.3") + " Sign-in");
    EXPECT_EQ(page->GetChildCtrl<engine::Text>("Image_b1/HaveSignDays")->GetText(), "Signed in 5 days this month");

    const uint32_t coins = Archive().GetCoin();
    Tap(page->pSignInBtnList()[6]->gameObject());
    // 10002 is the reward of day 7. Tapping a day still to come shows its item and leaves days,
    // flag, popup and coins alone.
    EXPECT_EQ(mShownInfo, std::vector<uint32_t>{10002});
    EXPECT_EQ(Info().pSignInDays(), 5u);
    EXPECT_TRUE(Info().pCanSignFlag());
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(Archive().GetCoin(), coins);
}

TEST_F(UIPSignInTest, TheClaimMarksTheDayGrantsOnceShowsThePopupAndASecondTapOnlyShowsTheItem) {
    StartOn(2026, 3, 10);
    Info().pSignInDays(5);
    Info().pCanSignFlag(true);
    // The total of sign-ins is compared with its earlier value, because it need not match the days
    // of this month.
    const uint32_t signs = Info().pDaySignAccCnt();
    UIPSignIn* page = Open();
    UISignInButton* today = page->pSignInBtnList()[5];  // 3 of item 50006
    const uint32_t before = CountOf(50006);
    Tap(today->gameObject());
    EXPECT_EQ(Info().pSignInDays(), 6u);
    EXPECT_FALSE(Info().pCanSignFlag());
    // The calendar day of the claim is stored, 10, and not the number of days claimed, 6. The next
    // start needs it to tell whether today was already used.
    EXPECT_EQ(Info().pLastSignInDay(), 10u);
    EXPECT_EQ(Info().pLastSignInMonth(), 3u);
    EXPECT_EQ(Info().pDaySignAccCnt(), signs + 1);
    EXPECT_EQ(CountOf(50006), before + 3);
    EXPECT_TRUE(Shown(today->pHaveSignInIma()));
    EXPECT_FALSE(Shown(today->pImgRedTip()));
    EXPECT_EQ(page->GetChildCtrl<engine::Text>("Image_b1/HaveSignDays")->GetText(), "Signed in 6 days this month");
    UIPGetReward* popup = Popup();
    ASSERT_TRUE(popup && popup->pVisible());
    ASSERT_EQ(popup->pRewardItemList().size(), 1u);
    EXPECT_EQ(popup->pRewardItemList()[0]->pTxtItemCount()->GetText(), "×3");
    EXPECT_EQ(popup->GetChildCtrl<engine::Text>("Text_Title")->GetText(), Text("SignIn.Reward.Title"));
    // The claiming tap must not open the item info as well.
    EXPECT_TRUE(mShownInfo.empty());

    // The popup is still open, but Tap() reaches the cell directly. With the flag now off, the tap
    // falls back to showing the item.
    Tap(today->gameObject());
    EXPECT_EQ(mShownInfo, std::vector<uint32_t>{50006});
    EXPECT_EQ(Info().pSignInDays(), 6u);
    EXPECT_EQ(CountOf(50006), before + 3);
}

TEST_F(UIPSignInTest, AVipGetsDoubleCoinsButAGunOnce) {
    // Day 1 can be doubled and day 2 is a gun, so one page covers both rules.
    UseTable({{PlayerArchiveMgr::COIN_ITEM_ID, 100}, {30002, 1}});
    StartOn(2026, 3, 10);
    Info().pVIPGrade(1);
    Info().pCanSignFlag(true);
    Info().pSignInDays(0);
    UIPSignIn* page = Open();
    const uint32_t coins = Archive().GetCoin();
    Tap(page->pSignInBtnList()[0]->gameObject());
    // 100 coins doubled to 200. The popup has to show the doubled count too, not the one in the
    // table.
    EXPECT_EQ(Archive().GetCoin(), coins + 200);
    EXPECT_EQ(Popup()->pRewardItemList()[0]->pTxtItemCount()->GetText(), "×200");
    Popup()->Hide();

    // Raising the flag again stands in for the next day. One day is claimed by now, so index 1 is
    // next, and the open page has to notice that without being shown again.
    Info().pCanSignFlag(true);
    Tap(page->pSignInBtnList()[1]->gameObject());
    EXPECT_EQ(CountOf(30002), 1u);
    EXPECT_EQ(Popup()->pRewardItemList()[0]->pTxtItemCount()->GetText(), "×1");
}

TEST_F(UIPSignInTest, TheFragmentBarMeasuresGun30007ThenGun30001AfterAFragmentClaim) {
    StartOn(2026, 3, 10);
    // Eight days claimed make index 8 the claimable cell.
    Info().pSignInDays(8);  // day 9: 10 fragments
    Info().pCanSignFlag(true);
    // If both guns needed the same number, the check of the maximum could not show that the bar
    // changed its gun.
    ASSERT_NE(Needed(30007), Needed(30001));
    UIPSignIn* page = Open();
    auto* text = page->GetChildCtrl<engine::Text>("Image_a2/Slider/Txt_Progress");
    // Read before the claim, so the expected value afterwards is this number plus 10.
    const uint32_t fragments = Archive().GetGunFragmentCnt();
    EXPECT_EQ(page->pFragmentSlider()->MaxValue(), static_cast<float>(Needed(30007)));
    EXPECT_EQ(text->GetText(), std::to_string(fragments) + "/" + std::to_string(Needed(30007)));
    Tap(page->pSignInBtnList()[8]->gameObject());
    EXPECT_EQ(page->pFragmentSlider()->MaxValue(), static_cast<float>(Needed(30001)));
    EXPECT_EQ(page->pFragmentSlider()->Value(), static_cast<float>(fragments + 10));
    EXPECT_EQ(text->GetText(), std::to_string(fragments + 10) + "/" + std::to_string(Needed(30001)));
}

TEST_F(UIPSignInTest, OneCellPerDayOfTheArchivesMonthAndOnlyAsManyAsTheTableHas) {
    struct Case {
        int year, month;
        size_t cells;
    };
    // 2026 and 2028 give February without and with a leap day; April and January cover 30 and 31
    // days.
    for (const Case& c : {Case{2026, 2, 28}, Case{2028, 2, 29}, Case{2026, 4, 30}, Case{2026, 1, 31}}) {
        StartOn(c.year, c.month, 3);
        UIPSignIn* page = Open();
        EXPECT_EQ(page->pSignInBtnList().size(), c.cells) << c.year << "-" << c.month;
        // Each cell shows its own row, in order.
        const auto rows = ItemSystem::instance().pSignInCfgMgr().GetAllList();
        // Compares pointers, so a cell holding an equal copy, or the row of another day, would
        // fail.
        for (size_t i = 0; i < page->pSignInBtnList().size(); ++i)
            EXPECT_EQ(page->pSignInBtnList()[i]->pData(), rows[i]) << i;
        page->Hide();
        // Lets the hide finish before the clock moves and the page is opened for another month.
        Frame();
    }
    // A short table, and a row whose item is not configured: an empty cell that cannot be claimed.
    UseTable({{99999, 5}, {PlayerArchiveMgr::COIN_ITEM_ID, 100}});
    StartOn(2026, 3, 10);
    Info().pSignInDays(0);
    Info().pCanSignFlag(true);
    UIPSignIn* page = Open();
    // March has 31 days but the table has 2 rows, and the smaller number decides.
    ASSERT_EQ(page->pSignInBtnList().size(), 2u);
    // Day 1 is next in turn but its item is unknown, so no cell is claimable. The turn does not
    // pass on to day 2.
    EXPECT_EQ(page->pSignInBtn(), nullptr);
    EXPECT_FALSE(Shown(page->pSignInBtnList()[0]->pImaItem()));
    Tap(page->pSignInBtnList()[0]->gameObject());
    EXPECT_EQ(Info().pSignInDays(), 0u);
    EXPECT_TRUE(mShownInfo.empty());
}

TEST_F(UIPSignInTest, ClosingOffersTheGiftPageOnceOnlyWhenTheMainMenuOpenedIt) {
    // The offer also depends on this switch, so it has to be on for the case that expects one.
    LogicSwitch::instance().mPopGiftPage = 1;
    int offers = 0;
    // The gift page asks which state is current before it opens; an empty answer opens none.
    MetaHooks::Current().mCurrentStateName = [&] {
        ++offers;
        return std::string();
    };
    StartOn(2026, 3, 10);
    for (bool fromMainMenu : {false, true}) {
        // Starts each round at zero, after whatever the previous one counted.
        offers = 0;
        UIPSignIn* page = Open(fromMainMenu);
        Tap(page->pBtn_back());
        EXPECT_TRUE(page->pIsAnimationHide());
        // The page is already hiding, so this second tap must not lead to a second offer.
        Tap(page->pBtn_back());
        Run(0.5f);
        // Closing removes the page from UISystem, so the next round builds a new one.
        EXPECT_EQ(UISystem::instance().GetUIPage<UIPSignIn>(), nullptr);
        EXPECT_EQ(offers, fromMainMenu ? 1 : 0) << fromMainMenu;
    }
}

TEST_F(UIPSignInTest, RestartsOfferNoClaimTheSameDayOneTheNextDayAndANewMonthStartsFromZero) {
    StartOn(2026, 3, 10);
    Info().pSignInDays(5);
    Info().pCanSignFlag(true);
    // A real claim and not a set flag, so the restarts below work from the date and count that the
    // claim itself saved.
    Tap(Open()->pSignInBtnList()[5]->gameObject());
    Popup()->Hide();
    UISystem::instance().CloseAllPage();

    // The same date again: the restart finds today's claim on disk and leaves the flag off, while
    // day 6 stays marked.
    StartOn(2026, 3, 10);
    UIPSignIn* page = Open();
    EXPECT_FALSE(Info().pCanSignFlag());
    EXPECT_EQ(page->pSignInBtn(), nullptr);
    EXPECT_EQ(Claimed(page)[5], true);
    page->Hide();
    Frame();

    // One day later the count of 6 is kept and index 6, day 7, becomes claimable.
    StartOn(2026, 3, 11);
    page = Open();
    EXPECT_EQ(Info().pSignInDays(), 6u);
    EXPECT_EQ(page->pSignInBtn(), page->pSignInBtnList()[6]);
    page->Hide();
    Frame();

    // In a new month the 6 days of March no longer count: April has 30 cells, none of them
    // claimed, and day 1 is open.
    StartOn(2026, 4, 1);
    page = Open();
    EXPECT_EQ(Info().pSignInDays(), 0u);
    EXPECT_EQ(page->pSignInBtnList().size(), 30u);
    EXPECT_EQ(page->pSignInBtn(), page->pSignInBtnList()[0]);
    EXPECT_EQ(Claimed(page), std::vector<bool>(30, false));
}

TEST_F(UIPSignInTest, DroppingTheUnflushedWritesOfAClaimLeavesItClaimedOnceOrNotAtAll) {
    StartOn(2026, 3, 10);
    Info().pSignInDays(0);
    Info().pCanSignFlag(true);
    // Both parts are flushed before the claim, so the copy taken halfway has a complete earlier
    // state to fall back on.
    Archive().SaveSignInData(true);
    Archive().SaveItemData(true);
    const uint32_t coins = Archive().GetCoin();
    // The disk as it stands halfway through the claim, after its unflushed writes.
    const std::filesystem::path halfway = mDir / "halfway.db";
    // The claim calls this hook before its flush. Copying the store here catches the moment at
    // which a crash could split the claim; a repeated call replaces the copy.
    MetaHooks::Current().mLogicMainMenuRefreshCoinDiamond_Num = [&] {
        std::filesystem::copy_file(StoreFile(), halfway, std::filesystem::copy_options::overwrite_existing);
    };
    Tap(Open()->pSignInBtnList()[0]->gameObject());
    UISystem::instance().CloseAllPage();
    ASSERT_TRUE(std::filesystem::exists(halfway));

    // The finished claim must have flushed both parts: one day claimed and 2000 coins more.
    Crash();
    EXPECT_EQ(Info().pSignInDays(), 1u);
    EXPECT_EQ(Archive().GetCoin(), coins + 2000);

    // The location has to change before the restart, which then reads the halfway copy as its
    // archive.
    engine::PreferenceStore::SetLocation(halfway);
    Restart();
    // Day, flag and coins are all as before the claim. A saved day without its coins would cost
    // the player the reward, and saved coins without the day would let it be claimed twice.
    EXPECT_EQ(Info().pSignInDays(), 0u);
    EXPECT_TRUE(Info().pCanSignFlag());
    EXPECT_EQ(Archive().GetCoin(), coins);
}

TEST_F(UIPSignInTest, ANewPlayersFirstClaimIsGuidedWithoutABackButtonAndLaterShowsMarkTheGuideDone) {
    // The guide's talk and arrow belong to the race pages; here the overlay is the mask alone.
    NewbieGuidePages& pages = NewbieGuidePages::Current();
    // The hook belongs to a shared object, so the former function is kept and put back at the end.
    const auto guidePage = pages.createGuidePage;
    pages.createGuidePage = [] { return true; };
    engine::LogCapture log;
    StartOn(2026, 3, 10);
    // Undoes the gun that StartOn() chose: without a gun the player counts as new and the guide
    // starts.
    Info().pCurGunId(0);
    Info().pSignInDays(0);
    Info().pCanSignFlag(true);
    ASSERT_FALSE(NewbieGuideMgr::isSignAwardFinish());
    UIPSignIn* page = Open();
    // Without the button the player cannot leave before claiming.
    EXPECT_FALSE(Shown(page->GetChildCtrl("Btn_back")));
    ASSERT_TRUE(NewbieGuideMgr::IsNewbieGuiding());
    EXPECT_EQ(NewbieGuideMgr::instance()->pStep(), EGuideStep::SIGN_AWARD);
    // Two lines of talk, each tapped away.
    for (int line = 0; line < 2; ++line) {
        // The next line of talk takes a moment to accept a tap, so time has to pass before each
        // one.
        Run(0.6f);
        ASSERT_NE(UISystem::instance().pUIMask(), nullptr);
        Tap(UISystem::instance().pUIMask()->gameObject());
    }
    Run(0.1f);
    ASSERT_NE(UISystem::instance().pUIMask(), nullptr);
    // The mask now points at the claimable cell, so the guide and the page have to agree on which
    // cell that is.
    EXPECT_EQ(UISystem::instance().pUIMask()->GetTarget(), page->pSignInBtn()->pRectTransform());
    Tap(page->pSignInBtn()->gameObject());
    EXPECT_TRUE(NewbieGuideMgr::NewbieGuideClickConfirm);
    // The claim brings the back button back, which the guide needs as its next target.
    EXPECT_TRUE(Shown(page->GetChildCtrl("Btn_back")));
    Run(0.1f);
    // The popup is free to close, and the claim is the guide's end.
    EXPECT_EQ(UISystem::instance().pUIMask(), nullptr);
    EXPECT_TRUE(NewbieGuideMgr::isSignAwardFinish());
    Popup()->Hide();
    // The mask was gone while the popup was open; it returns once the popup has closed, this time
    // on the back button.
    Run(0.1f);
    ASSERT_NE(UISystem::instance().pUIMask(), nullptr);
    EXPECT_EQ(UISystem::instance().pUIMask()->GetTarget(), page->GetChildCtrl("Btn_back"));
    Tap(page->pBtn_back());
    Run(0.6f);
    // The vehicle guide follows at once; after its word it ends here for want of the main menu.
    ASSERT_TRUE(NewbieGuideMgr::IsNewbieGuiding());
    // Closing the calendar leads straight from the sign-in step to the next guide.
    EXPECT_EQ(NewbieGuideMgr::instance()->pStep(), EGuideStep::WEAPON);
    Tap(UISystem::instance().pUIMask()->gameObject());
    Run(0.1f);
    EXPECT_FALSE(NewbieGuideMgr::IsNewbieGuiding());
    EXPECT_EQ(UISystem::instance().pUIMask(), nullptr);
    EXPECT_TRUE(log.Contains("WEAPON guide ends"));
    // The guide ended without being completed, so it is not marked as done.
    EXPECT_FALSE(NewbieGuideMgr::isWeaponFinish());

    // With a gun chosen the player is no longer new: the page opens with its back button and
    // starts no guide.
    Info().pCurGunId(30001);
    page = Open();
    EXPECT_TRUE(Shown(page->GetChildCtrl("Btn_back")));
    EXPECT_FALSE(NewbieGuideMgr::IsNewbieGuiding());
    pages.createGuidePage = guidePage;
}

}  // namespace
