/*
 * Offers the prop pack for diamonds or for watching a rewarded video. Both ways end in
 * RequestBuyProp, the video first crediting the diamonds. A close instead reports the pack as not
 * bought and, in a race, lifts the pause after the hide animation. The page asks for its own
 * deletion whenever it hides, so the callbacks that can come later hold a handle, not a bare
 * pointer.
 */
#include "ui_shop/UIPGiftProp.h"

#include <string>

#include "data/archive/PlayerArchiveMgr.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "meta/EGiftID.h"
#include "meta/LogicBuySystem.h"
#include "meta/LogicGiftSystem.h"
#include "meta/MetaPages.h"
#include "meta/MetaTips.h"
#include "race/LogicGame.h"
#include "ui/SysMsgDlgServices.h"
#include "ui/UIPageRegistry.h"
#include "ui/UISystem.h"
#include "ui_shop/GiftPageCommon.h"

KIVO_REGISTER_PAGE(UIPGiftProp);
// The close resumes the race once its hide animation has ended.
KIVO_PAGE_HIDES_WITH_ACTION(UIPGiftProp);

namespace {

constexpr int32_t YES = 2;

}  // namespace

void UIPGiftProp::OnCreateChild() {
    auto click = [this](engine::PointerEventData& data, engine::GameObject* clicked) { UIPointerClick(data, clicked); };
    m_BtnAd = GiftPageCommon::Button(this, "BtnAd", click);
    mBtnClose = GiftPageCommon::Button(this, "Btn_Close", click);
    mBtnBuy = GiftPageCommon::Button(this, "Btn_Buy", click);
    mBtnCS = GiftPageCommon::Button(this, "Btn_CS", click);
    mGiftTitle = GiftPageCommon::Text(this, "Text_Title");
    if (engine::Text* title = mGiftTitle.Get()) title->SetText(MetaTips::Text("Gift.Prop.Title"));
    mTxt_FeeTips = GiftPageCommon::Text(this, "Txt_FeeTips");
    engine::Handle<engine::Text>* lines[] = {&mGift_1_Desc, &mGift_2_Desc, &mGift_3_Desc, &mGift_4_Desc};
    // The index builds both the path and the text key: i = 0 gives gifts/Gift_1/Img_Num/Txt_Num
    // and Gift.Prop.1.Desc. These texts take no amounts.
    for (int32_t i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        *lines[i] = GiftPageCommon::Text(this, "gifts/Gift_" + n + "/Img_Num/Txt_Num");
        if (engine::Text* text = lines[i]->Get()) text->SetText(MetaTips::Text("Gift.Prop." + n + ".Desc"));
    }
}

void UIPGiftProp::OnShow() {
    UIPageCore::OnShow();
    GiftPageCommon::ShowPurchaseLabelAndTips(mBtnBuy.Get(), mTxt_FeeTips.Get());
    GiftPageCommon::LogShown(this, true);
}

void UIPGiftProp::OnHide() {
    UIPageCore::OnHide();
    GiftPageCommon::LogShown(this, false);
    // Deletion comes last because the base hide and the log call still use the page.
    UISystem::instance().DeleteUIPage(this);
}

void UIPGiftProp::UIPointerClick(engine::PointerEventData&, engine::GameObject* clicked) {
    // Taps during the hide animation are dropped; a second one on the buy button would request the
    // pack again.
    if (!clicked || !pVisible()) return;
    if (clicked == mBtnClose.Get()) {
        engine::Handle<UIPGiftProp> self(this);
        AnimationHide([self](UIComponent* component) {
            if (UIPGiftProp* page = self.Get()) page->Callback_HidePage(component);
        });
    } else if (clicked == m_BtnAd.Get()) {
        // The scale in force before the video is copied into the callback. It is restored even if
        // the page has gone by then, since the time scale is global and outlives the page.
        const float timeScale = engine::Time::TimeScale();
        engine::Handle<UIPGiftProp> self(this);
        SysMsgDlgServices::Current().ShowRewardedVideo([self, timeScale](EAdRes result) {
            if (UIPGiftProp* page = self.Get()) page->OnAdVideo(result, timeScale);
            else engine::Time::SetTimeScale(timeScale);
        });
    } else if (clicked == mBtnBuy.Get()) {
        // Short of diamonds, the purchase logic has opened the recharge prompt and the page stays.
        if (LogicGiftSystem::instance().RequestBuyProp()) AnimationHide();
    } else if (clicked == mBtnCS.Get()) {
        GiftPageCommon::OpenCustomService();
    }
}

void UIPGiftProp::OnAdVideo(EAdRes result, float timeScale) {
    // Restored before the result is looked at, so a failed video also gives the game its former
    // speed back.
    engine::Time::SetTimeScale(timeScale);
    // Without a success the page stays open with the video button still shown, so the player can
    // try again or choose another way.
    if (result != EAdRes::Success) {
        MetaTips::Show("AD.Tips.NoAd");
        return;
    }
    // Hidden once the video has paid, so that this page does not offer the reward twice.
    GiftPageCommon::SetShown(m_BtnAd.Get(), false);
    // The credit must come before the request, which is refused when the player is short of
    // diamonds. A player with 0 diamonds then holds GIFT_PROP_DIAMOND_PRICE when the request runs.
    PlayerArchiveMgr::instance().UpdateDiamond(LogicBuySystem::GIFT_PROP_DIAMOND_PRICE, true);
    LogicGiftSystem::instance().RequestBuyProp();
    AnimationHide();
}

void UIPGiftProp::Callback_HidePage(UIComponent*) {
    LogicGiftSystem::instance().HandleBuyGiftFail(EGiftID::Prop);
    // The page can also close outside a race, where there is no pause to lift.
    if (MetaPages::InRace()) LogicGame::instance().PauseGame(false);
}

bool UIPGiftProp::OnSysMsgDlg(UIPageCore*, int32_t, int32_t btnID, const std::any& userData) {
    if (btnID != YES) return true;
    engine::Log::Debug("click dlg yes!");
    // The hide starts before the request, so the page closes even when the purchase is refused;
    // the buy button keeps it open in that case.
    AnimationHide();
    if (!LogicGiftSystem::instance().RequestBuyProp()) {
        const std::string* name = std::any_cast<std::string>(&userData);
        MetaTips::Show("Buy.Gift.Exist", {name ? *name : std::string()});
    }
    return true;
}
