/*
 * Draws a random coin amount at each showing and pays it out once the page has hidden. The amount
 * stays in mGetCoinCnt from OnShow until Callback_HidePage takes it. The follow-up pack arrives
 * separately, through a hook that is installed while the page is being created.
 */
#include "ui_shop/UIPGiftFreeCoin.h"

#include <string>
#include <utility>

#include "data/archive/PlayerArchiveMgr.h"
#include "foundation/RandomHelper.h"
#include "meta/LogicGiftSystem.h"
#include "meta/MetaHooks.h"
#include "meta/MetaPages.h"
#include "meta/MetaTips.h"
#include "ui/UIPageRegistry.h"
#include "ui/UISystem.h"
#include "ui_shop/GiftPageCommon.h"

KIVO_REGISTER_PAGE(UIPGiftFreeCoin);
// The coins are added once the hide animation has ended.
KIVO_PAGE_HIDES_WITH_ACTION(UIPGiftFreeCoin);

namespace {

/// The pack system names the follow-up pack right after it has created the page.
void ConnectCalls() {
    // The hook captures no page but looks it up at each call, so it does nothing when no such page
    // exists.
    MetaHooks::Current().mUIPGiftFreeCoinSetNextGift = [](EGiftID nextGift) {
        if (auto* page = UISystem::instance().GetUIPage<UIPGiftFreeCoin>()) page->SetNextGift(nextGift);
    };
}

}  // namespace

void UIPGiftFreeCoin::OnCreateChild() {
    // Connected during creation, so that the hook is in place when the pack system names the
    // follow-up pack.
    ConnectCalls();
    auto click = [this](engine::PointerEventData& data, engine::GameObject* clicked) { UIPointerClick(data, clicked); };
    mBtnGet = GiftPageCommon::Button(this, "Btn_Buy", click);
    mTxtTips = GiftPageCommon::Text(this, "Txt_FeeTips");
    mTxtCoinNum = GiftPageCommon::Text(this, "Gift_1/Img_Num/Txt_Num");
}

void UIPGiftFreeCoin::OnShow() {
    UIPageCore::OnShow();
    // The same number goes into both texts and is later paid, so the player receives what the page
    // showed.
    mGetCoinCnt = KivoUtility::RandomHelper::NextInt(MIN_COINS, MAX_COINS_EXCLUSIVE);
    if (engine::Text* count = mTxtCoinNum.Get()) count->SetText(std::to_string(mGetCoinCnt));
    if (engine::Text* tips = mTxtTips.Get()) tips->SetText(MetaTips::Text("Gift.UI.FreeCoinTips", {mGetCoinCnt}));
    GiftPageCommon::LogShown(this, true);
}

void UIPGiftFreeCoin::OnHide() {
    UIPageCore::OnHide();
    GiftPageCommon::LogShown(this, false);
}

void UIPGiftFreeCoin::UIPointerClick(engine::PointerEventData&, engine::GameObject* clicked) {
    // A second tap during the hide animation would add the coins twice.
    if (!clicked || clicked != mBtnGet.Get() || !pVisible()) return;
    engine::Handle<UIPGiftFreeCoin> self(this);
    AnimationHide([self](UIComponent* component) {
        if (UIPGiftFreeCoin* page = self.Get()) page->Callback_HidePage(component);
    });
}

void UIPGiftFreeCoin::Callback_HidePage(UIComponent*) {
    // Taking the amount and zeroing it in one step pays each showing once. With 170 drawn, a first
    // call adds 170; a repeated call reads 0 and returns before the tip and the follow-up pack.
    const int32_t coins = std::exchange(mGetCoinCnt, 0);
    if (coins <= 0) return;
    PlayerArchiveMgr::instance().UpdateCoin(coins, true);
    MetaPages::RefreshMainWallet();
    MetaTips::Show("Gift.UI.FreeCoinGetTips", {coins});
    if (mNextGift != EGiftID::None) LogicGiftSystem::instance().ShowGiftPage(mNextGift, EGiftID::None);
}
