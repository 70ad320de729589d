// The VIP page on its shipped template: the progress in hundreds of the purchase total towards the next
// grade (full once the to-max pack is owned), the tips, buttons and arrows by grade, the arrows' walk over
// the privileges, the privileges back at their top a frame after the showing, the to-max offer with its
// fixed tip when bought before, and the way to the diamond shop.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/meta/WalletFixture.h"
#include "game/ui_shop/EventPagesTestEnv.h"
#include "meta/LogicVIP.h"
#include "meta/MetaPages.h"
#include "ui/EventClickListener.h"
#include "ui_shop/UIPReChargePrompt.h"
#include "ui_shop/UIPVipIntroduction.h"

namespace {

// The item whose count, 1 or 0, tells the page whether the player owns the to-max pack.
constexpr uint32_t VIP_TO_MAX_PACK = 10025;

// Each test sets the player's grade and purchase total, shows the page through Open and reads its
// controls back. Purchases run against the wallet fixture, while shop jumps go to a recorder the
// test can inspect. The hooks tie the game logic to the real pages, so a purchase can open the
// recharge prompt or refresh the page already on screen.
class UIPVipIntroductionTest : public WalletTest {
protected:
    void SetUp() override {
        WalletTest::SetUp();
        // The fixture and the installed services share this record, so it stays readable after the
        // services object has been moved into Install.
        calls = std::make_shared<RecordingShopServices::Calls>();
        ShopPageServices::Install(std::make_unique<RecordingShopServices>(calls));
        MetaHooks& hooks = MetaHooks::Current();
        hooks.mUIPReChargePromptShow_RC = [](EBuyTargetType target, LogicCurrencySystem::Dele_ReChargeDlgHide callback,
                                             uint32_t itemId, EPayType payType, uint32_t price, EFeePointID fee,
                                             std::any userData) {
            UIPReChargePrompt::Show_RC(target, std::move(callback), itemId, payType, price, fee, std::move(userData));
        };
        // These look the page up at the moment of the call, so a page must have been created
        // before anything triggers a refresh.
        hooks.mUIPVipIntroductionReflashSelectLevel = [] { Page()->ReflashSelectLevel(); };
        hooks.mUIPVipIntroductionReflashUIContent = [] { Page()->ReflashUIContent(); };
        SetDiamonds(0);
    }
    void TearDown() override {
        // Takes the recorder out again so that it does not serve a later test.
        ShopPageServices::Install(nullptr);
        WalletTest::TearDown();
    }

    static UIPVipIntroduction* Page() { return UISystem::instance().GetUIPage<UIPVipIntroduction>(); }
    /// The player at the grade with the total, and the page shown (made on first use, kept after).
    UIPVipIntroduction* Open(int32_t grade, uint32_t total) {
        Info().pVIPGrade(grade);
        Info().pPurchaseAccCnt(total);
        auto* page = UISystem::instance().CreateAndGetUIPage<UIPVipIntroduction>(MetaPages::PAGE_FOLDER);
        EXPECT_NE(page, nullptr);
        if (!page) return nullptr;
        // The page is kept between calls and may still be visible from the previous case; hiding
        // it first makes AnimationShow a new showing with the new grade and total.
        if (page->pVisible()) page->Hide();
        page->AnimationShow();
        Run(0.3f);
        return page;
    }
    static void Tap(engine::GameObject* go) {
        // A failed assertion here leaves only this helper; the calling test goes on.
        ASSERT_NE(go, nullptr);
        engine::PointerEventData data;
        go->GetComponentExact<EventClickListener>()->onPointerClick(data, go);
    }
    // A null pointer counts as not shown, so it also satisfies an expectation of false.
    static bool Shown(engine::GameObject* go) { return go && go->ActiveSelf(); }
    static bool Shown(engine::Component* c) { return c && c->gameObject()->ActiveSelf(); }
    static std::string Privileges(int grade) { return Text("VIP.Introduction.Grade." + std::to_string(grade)); }

    std::shared_ptr<RecordingShopServices::Calls> calls;
};

TEST_F(UIPVipIntroductionTest, TheProgressTipsButtonsAndArrowsFollowTheGradeAndTheTotal) {
    struct Case {
        int32_t grade;
        uint32_t total;
        bool ownsToMax;
        std::string schedule;
        std::string top, bottom;
        bool member, buttons, left, right;
    };
    // The first figure is the total in hundreds, with 50 giving 1 and 250 giving 3, and it is
    // capped at the maximum: 5000 would be 50 but shows 30. The maximum goes by grade: 2, 8, 15,
    // then 30 for grades 3 and 4. The tips take what is missing and the next grade, so 900 at
    // grade 2 gives 15 - 9 = 6 and 3. Owning the pack fills the bar only: 300 at grade 1 shows
    // 30/30, yet the tips still say 8 - 3 = 5.
    const std::vector<Case> cases{
        {0, 50, false, "1/2", MetaTips::Text("VIP.TopBar.Tips.Upgrade", {1, 1}), Text("VIP.Bottom.Tips.NonMember"),
         false, true, false, true},
        {0, 0, false, "0/2", MetaTips::Text("VIP.TopBar.Tips.Upgrade", {2, 1}), Text("VIP.Bottom.Tips.NonMember"),
         false, true, false, true},
        {1, 250, false, "3/8", MetaTips::Text("VIP.TopBar.Tips.Upgrade", {5, 2}),
         MetaTips::Text("VIP.Bottom.Tips.Upgrade", {5, 2}), true, true, false, true},
        {2, 900, false, "9/15", MetaTips::Text("VIP.TopBar.Tips.Upgrade", {6, 3}),
         MetaTips::Text("VIP.Bottom.Tips.Upgrade", {6, 3}), true, true, true, true},
        // Far past the threshold the bar stays full.
        {3, 5000, false, "30/30", MetaTips::Text("VIP.TopBar.Tips.Upgrade", {0, 4}),
         MetaTips::Text("VIP.Bottom.Tips.Upgrade", {0, 4}), true, true, true, true},
        {4, 500, false, "5/30", Text("VIP.TopBar.Tips.Top"), Text("VIP.Bottom.Tips.Top"), true, false, true, false},
        {1, 300, true, "30/30", MetaTips::Text("VIP.TopBar.Tips.Upgrade", {5, 2}),
         MetaTips::Text("VIP.Bottom.Tips.Upgrade", {5, 2}), true, true, false, true},
        {4, 0, true, "30/30", Text("VIP.TopBar.Tips.Top"), Text("VIP.Bottom.Tips.Top"), true, false, true, false},
    };
    for (const Case& c : cases) {
        // Set in both directions before the page opens, so no case depends on what the one before
        // it owned.
        SetCount(VIP_TO_MAX_PACK, c.ownsToMax ? 1 : 0);
        UIPVipIntroduction* page = Open(c.grade, c.total);
        ASSERT_NE(page, nullptr);
        const std::string where = std::to_string(c.grade) + " " + std::to_string(c.total) + (c.ownsToMax ? " owned" : "");
        EXPECT_EQ(page->pTxtSchedule()->GetText(), c.schedule) << where;
        // Splitting "9/15" at the slash gives 9 and 15, which holds the slider to the same figures
        // as the label.
        const std::string value = c.schedule.substr(0, c.schedule.find('/'));
        const std::string maximum = c.schedule.substr(c.schedule.find('/') + 1);
        EXPECT_EQ(page->pSlider_Top()->Value(), std::stof(value)) << where;
        EXPECT_EQ(page->pSlider_Top()->MaxValue(), std::stof(maximum)) << where;
        EXPECT_EQ(page->pTxtTips()->GetText(), c.top) << where;
        EXPECT_EQ(page->pTxtBottmBar()->GetText(), c.bottom) << where;
        EXPECT_EQ(Shown(page->pImgLogo()), c.member) << where;
        EXPECT_EQ(Shown(page->pWeiJiHuo()), !c.member) << where;
        EXPECT_EQ(page->pTxtVipLevel()->GetText(), c.grade == 0 ? "" : std::to_string(c.grade)) << where;
        EXPECT_EQ(Shown(page->pBtnBecomVip()), c.buttons) << where;
        EXPECT_EQ(Shown(page->pBtnToMax()), c.buttons) << where;
        EXPECT_EQ(Shown(page->pBtn_Left()), c.left) << where;
        EXPECT_EQ(Shown(page->pBtn_Right()), c.right) << where;
        // Grades 0 and 1 both start on grade 1's privileges, as there is no text for grade 0 to
        // show.
        EXPECT_EQ(page->pContent()->GetText(), Privileges(c.grade < 2 ? 1 : c.grade)) << where;
    }
    // The last case left the page at grade 4, where both buttons are hidden, so it is shown again
    // for a new player.
    EXPECT_EQ(Open(0, 0)->GetChildCtrl<engine::Text>("Button_VIP/Text")->GetText(), Text("VIP.Button.Upgrade"));
}

TEST_F(UIPVipIntroductionTest, TheArrowsWalkThePrivilegesFromGradeOneToFourAndEveryShowingStartsAtThePlayersGrade) {
    UIPVipIntroduction* page = Open(0, 0);
    ASSERT_NE(page, nullptr);
    struct Step {
        bool right;
        int shown;
        bool left, rightShown;
    };
    // Grade 0 already shows grade 1's privileges, so the first step right is grade 2.
    const std::vector<Step> steps{{true, 2, true, true},  {false, 1, false, true}, {true, 2, true, true},
                                  {true, 3, true, true},  {true, 4, true, false},  {false, 3, true, true}};
    // Each step starts where the last one ended, so their order matters: from 1 the walk goes 2,
    // 1, 2, 3, 4, 3. The left arrow disappears at 1 and the right one at 4.
    for (const Step& s : steps) {
        Tap(s.right ? page->pBtn_Right() : page->pBtn_Left());
        EXPECT_EQ(static_cast<int>(page->pSelectedlevel()), s.shown);
        EXPECT_EQ(page->pContent()->GetText(), Privileges(s.shown));
        EXPECT_EQ(Shown(page->pBtn_Left()), s.left) << s.shown;
        EXPECT_EQ(Shown(page->pBtn_Right()), s.rightShown) << s.shown;
        // The player's own figures stay.
        EXPECT_EQ(page->pTxtSchedule()->GetText(), "0/2");
    }
    page = Open(3, 1500);
    EXPECT_EQ(page->pSelectedlevel(), EVipLevel::VIP_3);
    EXPECT_EQ(page->pContent()->GetText(), Privileges(3));
}

TEST_F(UIPVipIntroductionTest, AFrameAfterTheShowingThePrivilegesAreBackAtTheirTop) {
    UIPVipIntroduction* page = Open(2, 900);
    ASSERT_NE(page, nullptr);
    engine::ScrollRect* scroll = page->pScroll();
    // A text longer than the panel, scrolled to its end and still moving.
    std::string longText;
    for (int i = 0; i < 12; ++i) longText += Privileges(2) + "\n";
    page->pContent()->SetText(longText);
    // Gives the layout time to grow to the new text before a scroll position is set against it.
    Run(0.2f);
    scroll->SetNormalizedPosition({1.0f, 0.0f});
    // The reset has to stop this motion too, or the text would drift away from the top again.
    scroll->SetVelocity({0.0f, 300.0f});
    // If the text fitted the panel there would be nothing to scroll, and the later check at the
    // top would prove nothing.
    ASSERT_LT(scroll->NormalizedPosition().y, 0.5f);
    // The routine is started by hand because another showing would replace the long text with
    // grade 2's own.
    page->StartRoutine(page->CorDelay());
    EXPECT_LT(scroll->NormalizedPosition().y, 0.5f) << "not before the next frame";
    Frame();
    EXPECT_NEAR(scroll->NormalizedPosition().y, 1.0f, 0.02f);
    EXPECT_EQ(scroll->Velocity().y, 0.0f);
}

TEST_F(UIPVipIntroductionTest, ToMaxBuysThePackOnceAndABoughtPackShowsTheFixedTip) {
    UIPVipIntroduction* page = Open(1, 300);
    ASSERT_NE(page, nullptr);
    // Short of diamonds: the recharge prompt, no fixed tip.
    Tap(page->pBtnToMax());
    auto* prompt = UISystem::instance().GetUIPage<UIPReChargePrompt>();
    ASSERT_NE(prompt, nullptr);
    EXPECT_TRUE(prompt->pVisible());
    EXPECT_TRUE(page->pVisible());
    // Being short of diamonds leads to the prompt and is not reported as a failed purchase.
    for (const std::string& tip : Tips()) EXPECT_NE(tip, Text(UIPVipIntroduction::TO_MAX_FAILED_TIP));
    prompt->Hide();
    Run(0.3f);

    // Exactly the price, as the balance of 0 after the purchase shows.
    SetDiamonds(400);
    ClearTips();
    Tap(page->pBtnToMax());
    EXPECT_EQ(CountOf(PlayerArchiveMgr::DIAMOND_ITEM_ID), 0u);
    EXPECT_EQ(Info().pVIPGrade(), 4);
    // The grant refreshed the page shown: the top grade, the full bar, no buttons.
    EXPECT_EQ(page->pTxtVipLevel()->GetText(), "4");
    // The total of 300 alone would give 3, so the full bar comes from owning the pack. The page
    // was not shown again; the refresh arrives through the hooks from SetUp.
    EXPECT_EQ(page->pTxtSchedule()->GetText(), "30/30");
    EXPECT_FALSE(Shown(page->pBtnToMax()));
    EXPECT_FALSE(Shown(page->pBtn_Right()));

    // Drops the tips of the successful purchase, since the whole list is compared below.
    ClearTips();
    SetDiamonds(400);
    // The button is hidden by now, but Tap calls its listener directly and so still reaches the
    // refusal.
    Tap(page->pBtnToMax());
    EXPECT_EQ(CountOf(PlayerArchiveMgr::DIAMOND_ITEM_ID), 400u);
    // The order counts: first the purchase's own message naming the pack, then the page's fixed
    // tip. The 400 diamonds stay untouched.
    EXPECT_EQ(Tips(), (std::vector<std::string>{MetaTips::Text("Buy.Gift.Exist", {Text("Gift.LvToMax.Vip.Title")}),
                                                Text(UIPVipIntroduction::TO_MAX_FAILED_TIP)}));
}

TEST_F(UIPVipIntroductionTest, BecomeVipOpensTheDiamondShopAndBackHidesThePage) {
    UIPVipIntroduction* page = Open(0, 0);
    ASSERT_NE(page, nullptr);
    Tap(page->pBtnBecomVip());
    // The recorder notes the jump instead of opening a shop, and comparing the whole list also
    // rules out a second jump.
    EXPECT_EQ(calls->jumps, std::vector<std::string>{"diamond shop"});
    EXPECT_TRUE(page->pVisible());
    Tap(page->pBtn_back());
    // Lets the hiding finish before visibility is checked.
    Run(0.5f);
    EXPECT_FALSE(page->pVisible());
    EXPECT_EQ(UISystem::instance().GetUIPage<UIPVipIntroduction>(), page) << "kept for the next showing";
}

}  // namespace
