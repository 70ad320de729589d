// The item information, comeback reward and rating prompt on their shipped templates: taps inside and
// beside the item frames, the comeback page's action after its hide and the weapon guide after it, and
// the rating answers by stars and button.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/DataHooks.h"
#include "engine/device/UrlOpener.h"
#include "game/meta/MetaTestEnv.h"
#include "meta/LogicRating.h"
#include "meta/MetaPages.h"
#include "meta/MetaSettings.h"
#include "engine/core/Log.h"
#include "meta/NewbieGuideMgr.h"
#include "meta/ReceptionMgr.h"
#include "ui/EventClickListener.h"
#include "ui/UIPSysFloatTips.h"
#include "ui_shop/ShopPageServices.h"
#include "ui_shop/UIPItemDialogs.h"

namespace {

// Drives three dialogs, the item information, the comeback reward and the rating prompt, through
// the managers and hooks that open them. Everything that would leave the game is caught on the
// way: Rated counts the likes that reach the shop services, and a launcher replaces the opening of
// the store and keeps the address. Tests tap nodes, let the animations run and then compare pages,
// tips and those two records. The comeback page is gone after its close, while the rating page is
// kept and used again.
struct Rated : ShopPageServices {
    int* likes;
    explicit Rated(int* l) : likes(l) {}
    void RateLike() override { ++*likes; }
};

// Holds the two records the tests compare, mLikes and mOpened. The installed service and launcher
// write into them, so both must be taken out again before the fixture goes.
class UIPItemDialogsTest : public MetaTest {
protected:
    void SetUp() override {
        MetaTest::SetUp();
        ShopPageServices::Install(std::make_unique<Rated>(&mLikes));
        // The guide manager is destroyed on both sides of a test, since closing the comeback page
        // may start a guide.
        NewbieGuideMgr::DoDestroy();
        DataHooks::SetShowItemInfo(&UIPItemInfo::ShowItem);
        MetaHooks::Current().mUIPReCheckInRewardShow = &UIPReCheckInReward::ShowOnPage;
        MetaSettings::instance().mRatingUrl = "https://store.example/kivoracer";
        // Keeps only the last argument, the address to open, and reports success, so no program is
        // started.
        engine::UrlOpener::SetLauncher([this](const std::vector<std::string>& argv) {
            mOpened.push_back(argv.back());
            return true;
        });
        // A gun id other than 0 keeps the weapon guide from starting after the comeback page; the
        // guide test sets 0 itself.
        Info().pCurGunId(30001);
    }
    void TearDown() override {
        engine::UrlOpener::SetLauncher(nullptr);
        MetaSettings::instance().mRatingUrl.clear();
        DataHooks::SetShowItemInfo(nullptr);
        NewbieGuideMgr::DoDestroy();
        // Rated points at mLikes in this fixture, so the service is removed here while that
        // counter still exists.
        ShopPageServices::Install(nullptr);
        MetaTest::TearDown();
    }
    static void Tap(engine::GameObject* go) {
        engine::PointerEventData data;
        go->GetComponentExact<EventClickListener>()->onPointerClick(data, go);
    }
    // Copies the texts of the float tips now in the list, so an empty result means that none is
    // up.
    static std::vector<std::string> Tips() {
        std::vector<std::string> out;
        for (const auto& tip : UISystem::pFloatTips().pFloatTipsList()) out.push_back(tip->pPage()->pTxtContent()->GetText());
        return out;
    }
    // Opens the prompt through LogicRating and lets 0.3 seconds pass before it is tapped.
    UIPGotoRating* OpenRating() {
        LogicRating::instance().PopRatingDialog();
        auto* page = UISystem::instance().GetUIPage<UIPGotoRating>();
        EXPECT_NE(page, nullptr);
        Run(0.3f);
        return page;
    }
    // One entry per star from the left, so two stars read as true, true, false, false, false.
    static std::vector<bool> Lit(UIPGotoRating* page) {
        std::vector<bool> out;
        for (size_t i = 0; i < UIPGotoRating::STAR_COUNT; ++i) out.push_back(page->IsStarLit(i));
        return out;
    }

    int mLikes = 0;
    std::vector<std::string> mOpened;
};

TEST_F(UIPItemDialogsTest, TheItemInformationShowsTheItemAndNothingForNone) {
    ItemSystem::instance().ShowItemInfoUI(PlayerArchiveMgr::COIN_ITEM_ID, "Sign in tomorrow");
    auto* page = UISystem::instance().GetUIPage<UIPItemInfo>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->pVisible());
    EXPECT_EQ(page->pTxtItemName()->GetText(), Item(PlayerArchiveMgr::COIN_ITEM_ID)->pRealName());
    EXPECT_EQ(page->pTxtItemDesc()->GetText(), Item(PlayerArchiveMgr::COIN_ITEM_ID)->pRealDesc());
    EXPECT_EQ(page->pTxtItemTips()->GetText(), "Sign in tomorrow");
    EXPECT_EQ(page->pImgItemIcon()->Sprite(), Item(PlayerArchiveMgr::COIN_ITEM_ID)->pIconPath());
    // Showing no item hides a page that was already open instead of leaving the old item on it.
    page->ShowWithItem(nullptr, "");
    EXPECT_FALSE(page->pVisible());
}

TEST_F(UIPItemDialogsTest, ATapInsideTheFrameKeepsAnItemPopupOpenAndOneBesideItOrOnCloseClosesIt) {
    enum class Where { Frame, Beside, Close };
    struct Case {
        bool comeback;
        Where where;
        bool open;
    };
    // Both pages go through the same three taps: on the frame, which keeps them open, on the
    // page's own object beside it, and on the close button.
    for (const Case& c : {Case{false, Where::Frame, true}, Case{false, Where::Beside, false}, Case{false, Where::Close, false},
                          Case{true, Where::Frame, true}, Case{true, Where::Beside, false}, Case{true, Where::Close, false}}) {
        SCOPED_TRACE(std::to_string(c.comeback) + " " + std::to_string(static_cast<int>(c.where)));
        UIPageCore* page = nullptr;
        engine::GameObject *frame = nullptr, *close = nullptr;
        if (c.comeback) {
            ReceptionMgr::instance().ShowRewardPage(nullptr, Item(PlayerArchiveMgr::COIN_ITEM_ID), 2000);
            auto* reward = UISystem::instance().GetUIPage<UIPReCheckInReward>();
            ASSERT_NE(reward, nullptr);
            page = reward, frame = reward->pFrame(), close = reward->pBtnClose();
        } else {
            ItemSystem::instance().ShowItemInfoUI(PlayerArchiveMgr::COIN_ITEM_ID, "");
            auto* info = UISystem::instance().GetUIPage<UIPItemInfo>();
            ASSERT_NE(info, nullptr);
            page = info, frame = info->pFrame(), close = info->pBtnClose();
        }
        Run(0.3f);
        Tap(c.where == Where::Frame ? frame : c.where == Where::Beside ? page->gameObject() : close);
        Run(0.5f);
        // The comeback page deletes itself once closed.
        UIPageCore* live = c.comeback ? static_cast<UIPageCore*>(UISystem::instance().GetUIPage<UIPReCheckInReward>())
                                      : static_cast<UIPageCore*>(UISystem::instance().GetUIPage<UIPItemInfo>());
        // The pointers are compared first, so the old page is read only if it is still the live
        // one; a deleted comeback page ends the check at the comparison.
        EXPECT_EQ(live == page && page->pVisible(), c.open);
        // A page left open is closed here so that the next case does not begin on top of it.
        if (c.open) {
            Tap(close);
            Run(0.5f);
        }
    }
}

TEST_F(UIPItemDialogsTest, TheComebackPageRunsItsActionOnceAfterItsHideThenGoesAndMayLeadIntoTheWeaponGuide) {
    struct Case {
        uint32_t gun;
        bool guide;
    };
    // The player's current gun decides: with 30001 the close leads nowhere further, with 0 the
    // weapon guide begins.
    for (const Case& c : {Case{30001, false}, Case{0, true}}) {
        SCOPED_TRACE(c.gun);
        Info().pCurGunId(c.gun);
        // The real guide: here it ends at once, for want of its overlay, and only its start is logged.
        engine::LogCapture log;
        int after = 0;
        ReceptionMgr::instance().ShowRewardPage([&after] { ++after; }, Item(PlayerArchiveMgr::COIN_ITEM_ID), 2345);
        auto* page = UISystem::instance().GetUIPage<UIPReCheckInReward>();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->pTxtTitle()->GetText(), Text("Common.ReCheckIn.Title"));
        // An odd amount such as 2345 can hardly be in the text by chance, so finding it shows that
        // the count was filled in.
        EXPECT_NE(page->pTxtItemDesc()->GetText().find("2345"), std::string::npos);
        Run(0.3f);
        Tap(page->pBtnClose());
        // The second tap falls into the hide animation and must not run the action again: the
        // count ends at 1.
        Tap(page->pBtnClose());
        EXPECT_EQ(after, 0) << "not before the hide animation has ended";
        EXPECT_FALSE(log.Contains("WEAPON guide begins"));
        Run(0.5f);
        EXPECT_EQ(after, 1);
        EXPECT_EQ(UISystem::instance().GetUIPage<UIPReCheckInReward>(), nullptr);
        EXPECT_EQ(log.Contains("WEAPON guide begins"), c.guide);
    }
    // No item: nothing shows and the action is not kept.
    int after = 0;
    ReceptionMgr::instance().ShowRewardPage([&after] { ++after; }, nullptr, 1);
    auto* page = UISystem::instance().GetUIPage<UIPReCheckInReward>();
    // Either outcome is accepted, no page at all or one that is hidden; what matters is that the
    // action never runs.
    if (page) {
        EXPECT_FALSE(page->pVisible());
    }
    Run(0.5f);
    EXPECT_EQ(after, 0);
}

TEST_F(UIPItemDialogsTest, GoAndLikeOpenTheStoreAboveThreeStarsElseThankAndBothMarkTheGameRated) {
    const std::string thanks = Text("Rating.Unlike.Thanks");
    struct Case {
        int stars;
        const char* button;
        bool store;
    };
    // The line lies between 3 and 4 stars, and both buttons follow it: 4 opens the store from
    // either of them, 3 and fewer give the thanks.
    for (const Case& c : {Case{5, "BtnGo", true}, Case{4, "BtnGo", true}, Case{3, "BtnGo", false}, Case{1, "BtnGo", false},
                          Case{4, "BtnLike", true}, Case{2, "BtnLike", false}}) {
        SCOPED_TRACE(std::to_string(c.stars) + " " + c.button);
        // The cases share one fixture, so addresses, likes and tips are cleared first; otherwise a
        // tip from one case would count in the next.
        mOpened.clear();
        mLikes = 0;
        UISystem::pFloatTips().PopAllTips();
        UIPGotoRating* page = OpenRating();
        // Stars are indexed from 0, so three stars means a tap on index 2, which lights 0, 1 and
        // 2.
        Tap(page->pStar(static_cast<size_t>(c.stars - 1)));
        EXPECT_TRUE(page->pVisible()) << "a star keeps the page open";
        EXPECT_EQ(page->pStarCnt(), c.stars);
        for (size_t i = 0; i < UIPGotoRating::STAR_COUNT; ++i) EXPECT_EQ(page->IsStarLit(i), static_cast<int>(i) < c.stars) << i;
        Tap(page->GetChildCtrl(c.button)->gameObject());
        // A second tap during the hide must add neither another address nor another like.
        Tap(page->GetChildCtrl(c.button)->gameObject());
        Run(0.5f);
        EXPECT_FALSE(page->pVisible());
        EXPECT_EQ(mOpened, c.store ? std::vector<std::string>{"https://store.example/kivoracer"} : std::vector<std::string>{});
        EXPECT_EQ(Tips(), c.store ? std::vector<std::string>{} : std::vector<std::string>{thanks});
        // A low rating counts here as well: the call marks the game as rated, whichever way the
        // stars went.
        EXPECT_EQ(mLikes, 1) << "once, however often it was tapped";
    }
}

TEST_F(UIPItemDialogsTest, CloseAndDislikeRecordNothingAndEveryShowingLightsFiveStars) {
    UIPGotoRating* page = OpenRating();
    EXPECT_EQ(Lit(page), std::vector<bool>(5, true));
    // Index 1 is the second star, so the count drops from five to two and the last three go dark.
    Tap(page->pStar(1));
    EXPECT_EQ(Lit(page), (std::vector<bool>{true, true, false, false, false}));
    Tap(page->pBtn_back());
    Run(0.5f);
    EXPECT_FALSE(page->pVisible());
    EXPECT_TRUE(Tips().empty());

    // The same page object comes back, so the two stars chosen before would still be lit if each
    // showing did not reset them to five.
    EXPECT_EQ(OpenRating(), page) << "kept for the run";
    EXPECT_EQ(Lit(page), std::vector<bool>(5, true));
    EXPECT_EQ(page->pStarCnt(), 5);
    // Dislike thanks the player as a low rating does, but records no like and opens no store.
    Tap(page->pImgUnlike());
    Run(0.5f);
    EXPECT_FALSE(page->pVisible());
    EXPECT_EQ(Tips(), std::vector<std::string>{Text("Rating.Unlike.Thanks")});
    EXPECT_EQ(mLikes, 0);
    EXPECT_TRUE(mOpened.empty());
}

TEST_F(UIPItemDialogsTest, TheOnHideActionRunsOnceAtTheNextHide) {
    UIPGotoRating* page = OpenRating();
    int runs = 0;
    // The action is set once for two showings; the page is reused, so it has to drop the action
    // after the first hide for the count to stay at 1.
    page->pOnHideCB([&runs] { ++runs; });
    Tap(page->pBtn_back());
    Run(0.5f);
    EXPECT_EQ(runs, 1);
    OpenRating();
    Tap(page->pBtn_back());
    Run(0.5f);
    EXPECT_EQ(runs, 1);
}

}  // namespace
