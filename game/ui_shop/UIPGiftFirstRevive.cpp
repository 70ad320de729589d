/*
 * Offers a one-time pack against a countdown that starts when the page shows. Closing and buying
 * stop the countdown before they act. A close and a run-out countdown both end in
 * HandleBuyGiftFail, the first after the hide animation and the second at once. A successful
 * purchase clears the revive flag of the race instead and hides without that report.
 */
#include "ui_shop/UIPGiftFirstRevive.h"

#include <string>

#include "engine/core/Log.h"
#include "meta/EGiftID.h"
#include "meta/LogicGiftSystem.h"
#include "meta/MetaTips.h"
#include "race/LogicGame.h"
#include "ui/UIPageRegistry.h"
#include "ui_shop/GiftPageCommon.h"

KIVO_REGISTER_PAGE(UIPGiftFirstRevive);
// The close ends the race once its hide animation has ended.
KIVO_PAGE_HIDES_WITH_ACTION(UIPGiftFirstRevive);

namespace {

// The pack's enum value is also the id by which its coin and diamond amounts are looked up.
constexpr uint32_t PACK_ID = static_cast<uint32_t>(EGiftID::FirstRevive);
constexpr int32_t YES = 2;

}  // namespace

void UIPGiftFirstRevive::OnCreateChild() {
    auto click = [this](engine::PointerEventData& data, engine::GameObject* clicked) { UIPointerClick(data, clicked); };
    mBtnClose = GiftPageCommon::Button(this, "Btn_Close", click);
    mBtnBuy = GiftPageCommon::Button(this, "Btn_Buy", click);
    mBtnCS = GiftPageCommon::Button(this, "Btn_CS", click);
    // The slider and its tweener are looked up on the same child; tweenerSlider is an inherited
    // member.
    mSlider = engine::Handle<engine::Slider>(GetChildCtrl<engine::Slider>("Countdown/Slider_Bottom"));
    tweenerSlider = engine::Handle<UITweenerSlider>(GetChildCtrl<UITweenerSlider>("Countdown/Slider_Bottom"));
    mTxt_FeeTips = GiftPageCommon::Text(this, "Txt_FeeTips");
    mGift_2_Desc = GiftPageCommon::Text(this, "Gift/Gift_2/Img_Num/Txt_Num");
    mGift_3_Desc = GiftPageCommon::Text(this, "Gift/Gift_3/Img_Num/Txt_Num");
    mGift_4_Desc = GiftPageCommon::Text(this, "Gift/Gift_4/Img_Num/Txt_Num");
    if (engine::Text* text = mGift_2_Desc.Get())
        text->SetText(MetaTips::Text("Gift.FirstRevive.2.Desc", {GiftPageCommon::PackDiamonds(PACK_ID)}));
    if (engine::Text* text = mGift_4_Desc.Get())
        text->SetText(MetaTips::Text("Gift.FirstRevive.4.Desc", {GiftPageCommon::PackCoins(PACK_ID)}));
}

void UIPGiftFirstRevive::OnShow() {
    UIPageCore::OnShow();
    GiftPageCommon::ShowPurchaseLabelAndTips(mBtnBuy.Get(), mTxt_FeeTips.Get());
    StartCountDown();
    GiftPageCommon::LogShown(this, true);
}

void UIPGiftFirstRevive::OnHide() {
    UIPageCore::OnHide();
    GiftPageCommon::LogShown(this, false);
}

void UIPGiftFirstRevive::UIPointerClick(engine::PointerEventData&, engine::GameObject* clicked) {
    if (!clicked) return;
    if (clicked == mBtnClose.Get()) {
        // Stopped first, so that the countdown cannot run out during the hide animation and report
        // the failure a second time.
        StopCountDown();
        // The handle gives null if the page is gone when the animation ends, and then nothing is
        // reported.
        engine::Handle<UIPGiftFirstRevive> self(this);
        AnimationHide([self](UIComponent* component) {
            if (UIPGiftFirstRevive* page = self.Get()) page->Callback_HidePage(component);
        });
    } else if (clicked == mBtnBuy.Get()) {
        StopCountDown();
        if (LogicGiftSystem::instance().RequestBuyFirstRevive()) {
            LogicGame::instance().pIsReLiveUI(false);
            // No finish action is passed here, because Callback_HidePage would report the bought
            // pack as not bought.
            AnimationHide();
        } else {
            // Owned already: only the close ends the page now.
            MetaTips::Show("Buy.Gift.Exist", {MetaTips::Text("Gift.FirstRevive.Title")});
        }
    } else if (clicked == mBtnCS.Get()) {
        GiftPageCommon::OpenCustomService();
    }
}

void UIPGiftFirstRevive::Callback_HidePage(UIComponent*) {
    LogicGiftSystem::instance().HandleBuyGiftFail(EGiftID::FirstRevive);
}

void UIPGiftFirstRevive::OnCountDownFinished(UITweenerBase*) {
    StopCountDown();
    AnimationHide();
    FailRevive();
}

void UIPGiftFirstRevive::FailRevive() {
    // The same as a pack not bought: a race resumes, the offer's flag clears and the race is lost.
    LogicGiftSystem::instance().HandleBuyGiftFail(EGiftID::FirstRevive);
}

bool UIPGiftFirstRevive::OnSysMsgDlg(UIPageCore*, int32_t, int32_t btnID, const std::any& userData) {
    // An answer other than YES changes nothing on the page, and its countdown is not touched here.
    if (btnID != YES) return true;
    engine::Log::Debug("click dlg yes!");
    AnimationHide();
    if (!LogicGiftSystem::instance().RequestBuyFirstRevive()) {
        // The pointer form of any_cast gives null instead of throwing when the data holds no
        // string.
        const std::string* name = std::any_cast<std::string>(&userData);
        MetaTips::Show("Buy.Gift.Exist", {name ? *name : std::string()});
    }
    return true;
}
