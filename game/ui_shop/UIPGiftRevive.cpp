/*
 * Routes every outcome of the revive offer. The close, buy and free buttons first stop the
 * countdown, then a payment or a finished video goes through ReviveAndHide back into the race,
 * while a failed one starts the countdown again. Closing the page and running out of time both end
 * in HandleBuyGiftFail, the first after the hide animation and the second as soon as that
 * animation has been started. Callbacks that may run later hold a handle to the page, not a bare
 * pointer, so they do nothing to a page that is gone.
 */
#include "ui_shop/UIPGiftRevive.h"

#include "engine/core/Log.h"
#include "foundation/EPayType.h"
#include "meta/EGiftID.h"
#include "meta/LogicBuySystem.h"
#include "meta/LogicGiftSystem.h"
#include "meta/MetaTips.h"
#include "race/LogicGame.h"
#include "ui/SysMsgDlgServices.h"
#include "ui/UIPageRegistry.h"
#include "ui/UISystem.h"
#include "ui_shop/GiftPageCommon.h"

KIVO_REGISTER_PAGE(UIPGiftRevive);
// The close ends the race once its hide animation has ended.
KIVO_PAGE_HIDES_WITH_ACTION(UIPGiftRevive);

namespace {

constexpr uint32_t PACK_ID = static_cast<uint32_t>(EGiftID::Revive);
constexpr int32_t YES = 2;

}  // namespace

void UIPGiftRevive::OnCreateChild() {
    // One handler serves all four buttons; UIPointerClick tells them apart by comparing the
    // clicked object with the stored handles.
    auto click = [this](engine::PointerEventData& data, engine::GameObject* clicked) { UIPointerClick(data, clicked); };
    mBtnClose = GiftPageCommon::Button(this, "Btn_Close", click);
    mBtnBuy = GiftPageCommon::Button(this, "Btn_Buy", click);
    mBtnFree = GiftPageCommon::Button(this, "Btn_Free", click);
    mBtnCS = GiftPageCommon::Button(this, "Btn_CS", click);
    mTxtDiamonPrice = GiftPageCommon::Text(this, "Btn_Buy/TxtPrice");
    mPosLeft = engine::Handle<engine::RectTransform>(GetChildCtrl("BtnPosLeft"));
    mPosMiddle = engine::Handle<engine::RectTransform>(GetChildCtrl("BtnPosMiddle"));
    mSlider = engine::Handle<engine::Slider>(GetChildCtrl<engine::Slider>("Countdown/Slider_Bottom"));
    tweenerSlider = engine::Handle<UITweenerSlider>(GetChildCtrl<UITweenerSlider>("Countdown/Slider_Bottom"));
    mTxt_FeeTips = GiftPageCommon::Text(this, "Txt_FeeTips");
    mGift_2_Desc = GiftPageCommon::Text(this, "Gift/Gift_2/Gift_Desc");
    mGift_3_Desc = GiftPageCommon::Text(this, "Gift/Gift_3/Gift_Desc");
    mGift_4_Desc = GiftPageCommon::Text(this, "Gift/Gift_4/Gift_Desc");
    // The pack's texts do not depend on the number of revives, so they are filled once here, while
    // the price is set again by each OnShow.
    if (engine::Text* text = mGift_2_Desc.Get())
        text->SetText(MetaTips::Text("Gift.Revive.2.Desc", {GiftPageCommon::PackDiamonds(PACK_ID)}));
    if (engine::Text* text = mGift_3_Desc.Get()) text->SetText(MetaTips::Text("Gift.Revive.3.Desc"));
    if (engine::Text* text = mGift_4_Desc.Get())
        text->SetText(MetaTips::Text("Gift.Revive.4.Desc", {GiftPageCommon::PackCoins(PACK_ID)}));
}

void UIPGiftRevive::OnShow() {
    UIPageCore::OnShow();
    GiftPageCommon::ShowPurchaseLabelAndTips(mBtnBuy.Get(), mTxt_FeeTips.Get());
    StartCountDown();
    // With 0 revives the price reads 20, the free button shows and the buy button stands at the
    // left place. From 1 revive on the price reads 40, the free button is hidden and the buy
    // button moves to the middle.
    const bool first = LogicGame::instance().pReLiveCnt() == 0;
    if (engine::Text* price = mTxtDiamonPrice.Get()) price->SetText(first ? FIRST_PRICE_TEXT : SECOND_PRICE_TEXT);
    GiftPageCommon::SetShown(mBtnFree.Get(), first);
    engine::RectTransform* place = first ? mPosLeft.Get() : mPosMiddle.Get();
    // The button is a plain game object, so its transform has to be cast before it can take an
    // anchored position; if either side is missing the button stays where it is.
    auto* buy = mBtnBuy.Get() ? dynamic_cast<engine::RectTransform*>(mBtnBuy->transform()) : nullptr;
    if (place && buy) buy->SetAnchoredPosition(place->AnchoredPosition());
    GiftPageCommon::LogShown(this, true);
}

void UIPGiftRevive::OnHide() {
    UIPageCore::OnHide();
    GiftPageCommon::LogShown(this, false);
}

void UIPGiftRevive::UIPointerClick(engine::PointerEventData&, engine::GameObject* clicked) {
    if (!clicked) return;
    if (clicked == mBtnClose.Get()) {
        StopCountDown();
        engine::Handle<UIPGiftRevive> self(this);
        AnimationHide([self](UIComponent* component) {
            if (UIPGiftRevive* page = self.Get()) page->Callback_HidePage(component);
        });
    } else if (clicked == mBtnBuy.Get()) {
        StopCountDown();
        engine::Handle<UIPGiftRevive> self(this);
        const EPayResultCode result = LogicBuySystem::instance().BuyReLive(
            EPayType::Diamond, LogicGame::instance().pReLiveCnt(),
            [self](EFeeResultCode code, const std::any& userData) {
                // With the page gone there is no countdown to restart, and the callback just
                // answers true, as OnReChargeDlgHide does.
                UIPGiftRevive* page = self.Get();
                return page ? page->OnReChargeDlgHide(code, userData) : true;
            });
        // Anything but a payment has opened the recharge prompt, whose close restarts the countdown.
        if (result == EPayResultCode::PC_SUCCESS) ReviveAndHide();
    } else if (clicked == mBtnFree.Get()) {
        StopCountDown();
        engine::Handle<UIPGiftRevive> self(this);
        SysMsgDlgServices::Current().ShowRewardedVideo([self](EAdRes result) {
            if (UIPGiftRevive* page = self.Get()) page->OnFreeVideo(result);
        });
    } else if (clicked == mBtnCS.Get()) {
        GiftPageCommon::OpenCustomService();
    }
}

// Any result other than Success counts as no video: the player gets a tip and the offer stays open
// with a new countdown.
void UIPGiftRevive::OnFreeVideo(EAdRes result) {
    if (result == EAdRes::Success) {
        ReviveAndHide();
        return;
    }
    MetaTips::Show("AD.Tips.NoAd");
    StartCountDown();
}

void UIPGiftRevive::ReviveAndHide() {
    LogicGame& game = LogicGame::instance();
    // The revive flag is cleared before Relive runs, so the race does not resume with the revive
    // page still marked as open.
    game.pIsReLiveUI(false);
    AnimationHide();
    game.Relive();
}

bool UIPGiftRevive::OnReChargeDlgHide(EFeeResultCode, const std::any&) {
    StartCountDown();
    return true;
}

void UIPGiftRevive::Callback_HidePage(UIComponent*) { LogicGiftSystem::instance().HandleBuyGiftFail(EGiftID::Revive); }

// Unlike the close button, this reports the failure without waiting for the hide animation, and so
// passes no finish action to AnimationHide.
void UIPGiftRevive::OnCountDownFinished(UITweenerBase*) {
    StopCountDown();
    AnimationHide();
    LogicGiftSystem::instance().HandleBuyGiftFail(EGiftID::Revive);
}

bool UIPGiftRevive::OnSysMsgDlg(UIPageCore*, int32_t, int32_t btnID, const std::any&) {
    // Only the yes button acts; any other answer leaves the page as it is. The result is true
    // either way.
    if (btnID == YES) {
        engine::Log::Debug("click dlg yes!");
        AnimationHide();
        LogicGiftSystem::instance().RequestBuyRevive();
    }
    return true;
}
