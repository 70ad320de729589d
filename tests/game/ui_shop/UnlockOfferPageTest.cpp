// The two unlock dialogs on their shipped templates: the mission offer's texts as its caller sets them, the
// tip offer's own texts with only the free way set, and for both: closed only by the close button or a bought
// pack, the recharge prompt over the dialog when diamonds are short, the owned pack named on a second buy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/meta/WalletFixture.h"
#include "meta/MetaPages.h"
#include "ui/EventClickListener.h"
#include "ui_shop/UIPReChargePrompt.h"
#include "ui_shop/UnlockOfferPage.h"

namespace {

constexpr uint32_t UNLOCK_MAP_PACK = 10019;
constexpr uint32_t UNLOCK_PRICE = 500;

class UnlockOfferPageTest : public WalletTest {
protected:
    void SetUp() override {
        WalletTest::SetUp();
        MetaHooks::Current().mUIPReChargePromptShow_RC = [](EBuyTargetType target,
                                                            LogicCurrencySystem::Dele_ReChargeDlgHide callback,
                                                            uint32_t itemId, EPayType payType, uint32_t price,
                                                            EFeePointID fee, std::any userData) {
            UIPReChargePrompt::Show_RC(target, std::move(callback), itemId, payType, price, fee, std::move(userData));
        };
        SetDiamonds(0);
    }

    template <typename Page>
    Page* Open() {
        auto* page = UISystem::instance().CreateAndGetUIPage<Page>(MetaPages::PAGE_FOLDER);
        EXPECT_NE(page, nullptr);
        if (!page) return nullptr;
        page->AnimationShow();
        Run(0.3f);
        return page;
    }
    UnlockOfferPage* Open(bool missionOffer) {
        if (missionOffer) return Open<UIPUnlockAllMissionBuy>();
        return Open<UIPUnlockTipsBuy>();
    }
    static void Tap(engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        engine::PointerEventData data;
        go->GetComponentExact<EventClickListener>()->onPointerClick(data, go);
    }
    static bool AllMissionsUnlocked() {
        for (uint32_t id = 1; id <= 20; ++id)
            if (auto mission = Archive().GetMissionArchive(id); mission && mission->pIsLock()) return false;
        return true;
    }
};

TEST_F(UnlockOfferPageTest, TheMissionOfferShowsItsCallersTextsAndTheTipOfferItsOwnWithTheFreeWaySet) {
    auto* mission = Open<UIPUnlockAllMissionBuy>();
    ASSERT_NE(mission, nullptr);
    mission->SetData("Unlock Mission 1-5", "Free: win 1-4", "Pay: all now", UNLOCK_PRICE, "Unlock All");
    EXPECT_EQ(mission->pTxtTitle()->GetText(), "Unlock Mission 1-5");
    EXPECT_EQ(mission->pTextContainFree()->GetText(), "Free: win 1-4");
    EXPECT_EQ(mission->pTextContainPay()->GetText(), "Pay: all now");
    EXPECT_EQ(mission->pTxtPrice()->GetText(), "500");
    EXPECT_EQ(mission->pTxtBtnTxt()->GetText(), "Unlock All");

    auto* tips = Open<UIPUnlockTipsBuy>();
    ASSERT_NE(tips, nullptr);
    tips->SetData("title", "free", "pay", 1, "button");
    tips->SetTipsText(Text("PetTip.UnlockCondition"));
    EXPECT_EQ(tips->pTextContainFree()->GetText(), Text("PetTip.UnlockCondition"));
    EXPECT_EQ(tips->pTxtTitle()->GetText(), Text("Gift.UnlockMap.Title"));
    EXPECT_EQ(tips->pTextContainPay()->GetText(), Text("UnlockAllMission.Buy.PayDesc"));
    EXPECT_EQ(tips->pTxtPrice()->GetText(), "500");
    EXPECT_EQ(tips->pTxtBtnTxt()->GetText(), Text("UnlockAllMission.Buy.BuyBtnTxt"));
}

TEST_F(UnlockOfferPageTest, OnlyTheCloseButtonOrABoughtPackCloseEitherDialog) {
    for (bool missionOffer : {true, false}) {
        SCOPED_TRACE(missionOffer ? "mission offer" : "tip offer");
        NewPlayer();
        SetDiamonds(0);
        ClearTips();
        UnlockOfferPage* page = Open(missionOffer);
        ASSERT_NE(page, nullptr);
        ASSERT_FALSE(AllMissionsUnlocked());

        // Short of diamonds: the recharge prompt opens over the dialog, which stays.
        Tap(page->pBtnBuy());
        Run(0.3f);
        auto* prompt = UISystem::instance().GetUIPage<UIPReChargePrompt>();
        ASSERT_NE(prompt, nullptr);
        EXPECT_TRUE(prompt->pVisible());
        EXPECT_TRUE(page->pVisible());
        EXPECT_GT(prompt->transform()->GetSiblingIndex(), page->transform()->GetSiblingIndex());
        EXPECT_TRUE(Tips().empty());
        prompt->Hide();
        Run(0.3f);
        EXPECT_TRUE(page->pVisible());

        // Enough: bought, the missions and endless maps open, the dialog closes.
        SetDiamonds(UNLOCK_PRICE);
        Tap(page->pBtnBuy());
        Run(0.5f);
        EXPECT_FALSE(page->pVisible());
        EXPECT_EQ(CountOf(PlayerArchiveMgr::DIAMOND_ITEM_ID), 0u);
        EXPECT_EQ(CountOf(UNLOCK_MAP_PACK), 1u);
        EXPECT_TRUE(AllMissionsUnlocked());
        // The unlocked missions may complete an achievement first.
        ASSERT_FALSE(Tips().empty());
        EXPECT_EQ(Tips().back(), MetaTips::Text("Fee.Succ", {Item(UNLOCK_MAP_PACK)->pRealName()}));

        // Owned: named, and the dialog stays.
        page = Open(missionOffer);
        ClearTips();
        SetDiamonds(UNLOCK_PRICE);
        Tap(page->pBtnBuy());
        Run(0.5f);
        EXPECT_TRUE(page->pVisible());
        EXPECT_EQ(CountOf(PlayerArchiveMgr::DIAMOND_ITEM_ID), UNLOCK_PRICE);
        EXPECT_EQ(Tips(), std::vector<std::string>{MetaTips::Text("Buy.Gift.Exist", {Text("Gift.UnlockMap.Title")})});

        Tap(page->pBtnClose());
        Run(0.5f);
        EXPECT_FALSE(page->pVisible());
    }
}

}  // namespace
