// The reward popup on its shipped template: the card size and list by the number of cells, the cells'
// name, icon and count, the title and its effect, the close with its order of steps and the queued popup
// after it, and a tapped cell.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "data/DataHooks.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/MetaTestEnv.h"
#include "meta/NewbieGuideMgr.h"
#include "meta/Reward00.h"
#include "ui/EventClickListener.h"
#include "ui_shop/UIPGetReward.h"

namespace {

using Items = std::vector<Reward00::Item>;

// Opens the reward popup the way the game does, through Reward00::Show with the page's ShowOnPage
// as the hook, then finds the page in the UI system and reads its nodes by path. Tests either call
// Hide directly or tap the close button, which plays the hide animation first and needs time to
// run. Reward00's queue, the guide flag and the item-information hook are shared by the whole
// process, so SetUp and TearDown put them back around the tests.
class UIPGetRewardTest : public MetaTest {
protected:
    void SetUp() override {
        MetaTest::SetUp();
        MetaHooks::Current().mUIPGetRewardShowWithData = &UIPGetReward::ShowOnPage;
        // Reward00 outlives a test and one test leaves an entry in its queue, so it is logged out
        // before and after each.
        Reward00::instance().DoLogout();
        Reward00::instance().mCurShowTime = Reward00::EShowTime::None;
        // Closing the popup sets this static flag, so it must start false for the close test to
        // see it change.
        NewbieGuideMgr::NewbieGuideClickConfirm = false;
    }
    void TearDown() override {
        // The hook of the last test writes into a local of that test, so it must not stay
        // installed once the test is over.
        DataHooks::SetShowItemInfo(nullptr);
        Reward00::instance().DoLogout();
        MetaTest::TearDown();
    }

    // By default the popup does not ask for a queued one to follow; popNext together with
    // nextShowTime makes its close open the next entry queued for that time.
    UIPGetReward* Open(const std::string& title, const Items& items, Reward00::Callback_Update onHide = nullptr,
                       bool popNext = false, Reward00::EShowTime nextShowTime = Reward00::EShowTime::None) {
        Reward00::instance().Show(title, "You received", items, std::move(onHide), popNext, nextShowTime);
        auto* popup = UISystem::instance().GetUIPage<UIPGetReward>();
        EXPECT_TRUE(popup && popup->pVisible());
        return popup;
    }
    // Cells that hold the same item are not merged: five equal lines must give five cells.
    static Items Coins(size_t cells) { return Items(cells, Reward00::Item(Item(PlayerArchiveMgr::COIN_ITEM_ID), 100)); }

    static engine::RectTransform* Node(UIComponent* page, const std::string& path) { return page->GetChildCtrl(path); }
    // A path that finds no node also reads as not shown, so a check for false depends on the path
    // being spelled right.
    static bool Shown(UIComponent* page, const std::string& path) {
        engine::RectTransform* node = Node(page, path);
        return node && node->gameObject()->ActiveSelf();
    }
    // The path must lead to a node with a Text, as the result is used without a check.
    static std::string TextOf(UIComponent* cell, const std::string& path) {
        return cell->GetChildCtrl<engine::Text>(path)->GetText();
    }
    // Calls the click listener directly, without any hit test, so the object itself must carry an
    // EventClickListener.
    static void Tap(engine::GameObject* go) {
        engine::PointerEventData data;
        go->GetComponentExact<EventClickListener>()->onPointerClick(data, go);
    }
};

TEST_F(UIPGetRewardTest, TheCardTakesItsSizeAndListByTheNumberOfCells) {
    struct Case {
        size_t cells;
        const char* size;
        bool list;
        bool bar;
    };
    // No cell hides the list altogether, one and two cells show it without a scrollbar, and five
    // bring the bar and make it usable.
    for (const Case& c : {Case{0, "Pos_TextOnly", false, false}, Case{1, "Pos_Small", true, false},
                          Case{2, "Pos_Middle", true, false}, Case{5, "Pos_Big", true, true}}) {
        UIPGetReward* popup = Open("Reward", Coins(c.cells));
        ASSERT_NE(popup, nullptr);
        // The expected size is read from a marker node of the same template, so a new layout of
        // the card needs no new numbers here.
        EXPECT_EQ(popup->pRectTransform()->SizeDelta(), Node(popup, c.size)->SizeDelta()) << c.cells;
        EXPECT_EQ(popup->pRewardItemList().size(), c.cells);
        EXPECT_EQ(Shown(popup, "Contain/ScrollViewVertical_Item/ScrollRect"), c.list) << c.cells;
        auto* bar = popup->GetChildCtrl<engine::Scrollbar>("Contain/ScrollViewVertical_Item/Scrollbar");
        EXPECT_EQ(bar->gameObject()->ActiveSelf(), c.bar) << c.cells;
        EXPECT_EQ(bar->Interactable(), c.bar) << c.cells;
        // Each case closes its popup, so the next Show starts without one on screen.
        popup->Hide();
    }
    // Five cells overflow the big card: its list scrolls.
    UIPGetReward* popup = Open("Reward", Coins(5));
    Frame();
    auto* list = popup->GetChildCtrl<engine::ScrollRect>("Contain/ScrollViewVertical_Item/ScrollRect");
    EXPECT_GT(list->Content()->GetRect().height, list->gameObject()->GetComponent<engine::RectTransform>()->GetRect().height);
}

TEST_F(UIPGetRewardTest, CellsShowNameIconAndCountOrUnknownAndCentreTheIconWithoutACount) {
    // One line of each kind: a known item with a count, no item with a count, and a known item
    // with the count 0.
    UIPGetReward* popup = Open("Reward", {Reward00::Item(Item(PlayerArchiveMgr::DIAMOND_ITEM_ID), 5),
                                          Reward00::Item(nullptr, 3), Reward00::Item(Item(PlayerArchiveMgr::COIN_ITEM_ID), 0)});
    ASSERT_EQ(popup->pRewardItemList().size(), 3u);
    UIRewardItem* diamonds = popup->pRewardItemList()[0];
    EXPECT_EQ(TextOf(diamonds, "Icon/Text_Name"), Item(PlayerArchiveMgr::DIAMOND_ITEM_ID)->pRealName());
    EXPECT_EQ(diamonds->pImgItemIcon()->Sprite(), Item(PlayerArchiveMgr::DIAMOND_ITEM_ID)->pIconPath());
    EXPECT_EQ(TextOf(diamonds, "Text_Count"), "×5");
    EXPECT_TRUE(Shown(diamonds, "Text_Count"));

    UIRewardItem* unknown = popup->pRewardItemList()[1];
    EXPECT_EQ(TextOf(unknown, "Icon/Text_Name"), Text("Common.Unknow"));
    // A missing item still gets a cell: the name falls back to the unknown text and the icon stays
    // empty, but the count is shown.
    EXPECT_EQ(unknown->pImgItemIcon()->Sprite(), "");
    EXPECT_EQ(TextOf(unknown, "Text_Count"), "×3");

    UIRewardItem* uncounted = popup->pRewardItemList()[2];
    EXPECT_FALSE(Shown(uncounted, "Text_Count"));
    EXPECT_EQ(TextOf(uncounted, "Text_Count"), "");
    // Without a count the icon moves to the centre marker; the next check shows that a counted
    // cell sits elsewhere, so the two places really differ.
    EXPECT_EQ(uncounted->pIconNode()->LocalPosition(), Node(uncounted, "Pos_Center")->LocalPosition());
    EXPECT_NE(diamonds->pIconNode()->LocalPosition(), Node(diamonds, "Pos_Center")->LocalPosition());

    // Anything but a reward line leaves the cell empty.
    diamonds->pData(std::string("not an item"));
    EXPECT_EQ(TextOf(diamonds, "Icon/Text_Name"), "");
    EXPECT_EQ(TextOf(diamonds, "Text_Count"), "");
    EXPECT_EQ(diamonds->pImgItemIcon()->Sprite(), "");
}

TEST_F(UIPGetRewardTest, AnEmptyTitleIsHiddenWhileTheEffectStillPlaysUnderItForThreeSecondsAfterItsDelay) {
    UIPGetReward* popup = Open("", Coins(1));
    EXPECT_FALSE(Shown(popup, "Text_Title"));
    EXPECT_EQ(popup->GetChildCtrl<engine::Text>("Text_Title")->GetText(), "");
    UIEffectPlayer* effect = popup->pGetRewardEffect();
    ASSERT_TRUE(effect && effect->pEffectObject());
    EXPECT_EQ(effect->pResPath(), UIPGetReward::GET_REWARD_EFFECT_RESPATH);
    // The effect hangs under the title node even while that is hidden; the checks that follow read
    // the effect's own active flag.
    EXPECT_EQ(effect->pEffectObject()->transform()->Parent(), Node(popup, "Text_Title"));
    EXPECT_FALSE(effect->pEffectObject()->ActiveSelf());
    // The object exists at once but wakes within 0.35 seconds. It is still there at 3.25 and gone
    // at 3.35, so with three seconds of play its delay is roughly 0.25 to 0.35.
    Run(0.35f);
    ASSERT_TRUE(effect->pEffectObject());
    EXPECT_TRUE(effect->pEffectObject()->ActiveSelf());
    Run(2.9f);
    EXPECT_TRUE(effect->pEffectObject());
    Run(0.1f);
    EXPECT_FALSE(effect->pEffectObject());
    EXPECT_TRUE(effect->IsFinish());

    popup->Hide();
    popup = Open("Reward", {});
    EXPECT_TRUE(Shown(popup, "Text_Title"));
    EXPECT_EQ(popup->GetChildCtrl<engine::Text>("Text_Title")->GetText(), "Reward");
}

TEST_F(UIPGetRewardTest, CloseSetsTheGuideFlagRunsTheActionOnceThenRemovesTheEffectAndThePage) {
    int calls = 0;
    bool guideFlagFirst = false, effectStill = false;
    UIPageCore* given = nullptr;
    // The action notes what it finds while it runs, because the order of the steps cannot be read
    // off afterwards: the guide flag must already be set and the effect must still exist.
    UIPGetReward* popup = Open("Reward", Coins(2), [&](UIPageCore* page) {
        ++calls;
        given = page;
        guideFlagFirst = NewbieGuideMgr::NewbieGuideClickConfirm;
        effectStill = static_cast<UIPGetReward*>(page)->pGetRewardEffect()->pEffectObject() != nullptr;
    });
    // A tap only starts the hide animation; flag, action and removal of the page are checked after
    // the half second below.
    Tap(popup->pBtnClose());
    EXPECT_TRUE(popup->pIsAnimationHide());
    EXPECT_EQ(calls, 0) << "the action waits for the hide animation";
    Run(0.5f);
    EXPECT_EQ(calls, 1);
    // Only the addresses are compared, since the page has been removed by now and must not be read
    // through either pointer.
    EXPECT_EQ(given, popup);
    EXPECT_TRUE(guideFlagFirst);
    EXPECT_TRUE(effectStill);
    EXPECT_TRUE(NewbieGuideMgr::NewbieGuideClickConfirm);
    EXPECT_EQ(UISystem::instance().GetUIPage<UIPGetReward>(), nullptr);
    Run(0.1f);
    EXPECT_EQ(calls, 1);
}

TEST_F(UIPGetRewardTest, TheNextQueuedPopupOpensOnAFreshPageAfterTheCloseOfOneThatAsksForIt) {
    Reward00& rewards = Reward00::instance();
    // Two entries wait under different show times; the first popup asks for MainMenu, so "Second"
    // may follow it and "Other" must stay queued.
    rewards.PushReward(Reward00::EShowTime::MainMenu, "Second", "", Coins(1), nullptr);
    rewards.PushReward(Reward00::EShowTime::MissionResult, "Other", "", Coins(1), nullptr);
    UIPGetReward* first = Open("First", Coins(1), nullptr, true, Reward00::EShowTime::MainMenu);
    // The handle tells when the first page is destroyed without touching a pointer that may be
    // stale.
    engine::Handle<UIPGetReward> firstHandle(first);
    first->Hide();
    // The second popup is there as soon as Hide returns, while the check that the first page is
    // gone waits for the next frame.
    auto* second = UISystem::instance().GetUIPage<UIPGetReward>();
    ASSERT_TRUE(second && second->pVisible());
    EXPECT_EQ(second->GetChildCtrl<engine::Text>("Text_Title")->GetText(), "Second");
    Frame();
    EXPECT_FALSE(firstHandle.Get()) << "the first page is gone";
    EXPECT_TRUE(second->pVisible());
    EXPECT_EQ(rewards.mRewardCacheList.size(), 1u);

    // A popup that does not ask for the next leaves the queue alone.
    second->Hide();
    EXPECT_EQ(UISystem::instance().GetUIPage<UIPGetReward>(), nullptr);
    EXPECT_EQ(rewards.mRewardCacheList.size(), 1u);
}

TEST_F(UIPGetRewardTest, ATappedCellOpensTheInformationOfItsItem) {
    std::vector<std::pair<uint32_t, std::string>> shown;
    // Records the call in place of opening a dialog, so the final comparison also shows that it
    // came once only and with no tip text.
    DataHooks::SetShowItemInfo([&](const ItemInfoPtr& item, const std::string& tips) { shown.emplace_back(item->mItemId, tips); });
    UIPGetReward* popup = Open("Reward", {Reward00::Item(Item(PlayerArchiveMgr::COIN_ITEM_ID), 1),
                                          Reward00::Item(Item(PlayerArchiveMgr::DIAMOND_ITEM_ID), 2)});
    Tap(popup->pRewardItemList()[1]->gameObject());
    EXPECT_EQ(shown, (std::vector<std::pair<uint32_t, std::string>>{{PlayerArchiveMgr::DIAMOND_ITEM_ID, ""}}));
}

}  // namespace
