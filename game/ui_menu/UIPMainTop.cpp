/*
 * Fills the menu's top bar from the player archive and turns clicks on it into shop pages, the
 * energy purchase or a return. OnCreateChild binds the controls by path, routes their clicks to
 * UIPointerClick and connects the refresh hooks, so it has to run before OnShow writes the first
 * values. After that each RefreshUI call reads the archive again and overwrites its text; the bar
 * keeps no balance of its own. Buying energy takes two steps: ClickEnergy opens a box, and
 * OnSysMsgDlg acts on the button that was pressed.
 */
#include "ui_menu/UIPMainTop.h"

#include "app/menu/LogicMainMenu.h"
#include "data/ItemSystem.h"
#include "data/archive/ArchiveHooks.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "foundation/NumberFormat.h"
#include "meta/LogicBuySystem.h"
#include "meta/LogicEnergy.h"
#include "meta/MetaHooks.h"
#include "meta/MetaPages.h"
#include "meta/MetaTips.h"
#include "meta/NewbieGuideMgr.h"
#include "ui/ESysMsgDlg.h"
#include "ui/ESysMsgDlgBtn.h"
#include "ui/EventClickListener.h"
#include "ui/UIPSysMsgDlg.h"
#include "ui/UIPageRegistry.h"
#include "ui/UISystem.h"
#include "ui_menu/MenuPageServices.h"

KIVO_REGISTER_PAGE(UIPMainTop);

namespace {

// Tolerates null, because a handle stays empty when its control was not found at the bound path.
void SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

/// The live bar's refreshes, for the meta-game's calls.
void ConnectRefreshes() {
    MetaHooks& hooks = MetaHooks::Current();
    // Wraps a refresh so that the bar is looked up at the moment of the call. With no live bar the
    // call does nothing, and no hook holds a pointer that could outlive the page. The lambdas
    // passed in capture nothing, which is what lets them convert to a plain function pointer.
    auto live = [](void (*refresh)(UIPMainTop&)) {
        return [refresh] {
            if (auto* bar = UISystem::instance().GetUIPage<UIPMainTop>()) refresh(*bar);
        };
    };
    hooks.mUIPMainTopRefreshUI_Coin = live([](UIPMainTop& bar) { bar.RefreshUI_Coin(); });
    hooks.mUIPMainTopRefreshUI_Diamond = live([](UIPMainTop& bar) { bar.RefreshUI_Diamond(); });
    hooks.mUIPMainTopRefreshUI_HpVialCnt = live([](UIPMainTop& bar) { bar.RefreshUI_HpVialCnt(); });
    hooks.mUIPMainTopRefreshUI_Energy = live([](UIPMainTop& bar) { bar.RefreshUI_Energy(); });
    // The archive's own energy changes reach the bar while it is shown.
    ArchiveHooks::Current().mRefreshEnergy = [] {
        // Stricter than the hooks above: a bar that exists but is hidden is skipped too. It
        // catches up in OnShow, which reads the energy again.
        auto* bar = UISystem::instance().GetUIPage<UIPMainTop>();
        if (bar && bar->pVisible()) bar->RefreshUI_Energy();
    };
}

}  // namespace

void UIPMainTop::OnCreateChild() {
    // A path without a control gives an empty handle instead of a failure, so users of these
    // handles test Get() first.
    auto object = [this](const char* path) {
        engine::RectTransform* rt = GetChildCtrl(path);
        return engine::Handle<engine::GameObject>(rt ? rt->gameObject() : nullptr);
    };
    mPanelHPVial = object("HPVial");
    mPanelCoin = object("Coin");
    mPanelDiamond = object("Diamond");
    mPanelEnergy = object("Energy");
    mBtnReturn = object("BtnReturn");
    mBtnPlusHPVial = object("HPVial/BtnPlus");
    mBtnPlusCoin = object("Coin/BtnPlus");
    mBtnPlusDiamond = object("Diamond/BtnPlus");
    mBtnPlusEnergy = object("Energy/BtnPlus");
    mImgBear = object("ImgBear");
    mSliderHPVial = engine::Handle<engine::Slider>(GetChildCtrl<engine::Slider>("HPVial/Slider"));
    mIconHPVial = engine::Handle<engine::Image>(GetChildCtrl<engine::Image>("HPVial/Icon"));
    mTextHPVial = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("HPVial/Text"));
    mTxtCoin = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("Coin/Text"));
    mTxtDiamond = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("Diamond/Text"));
    mTxtEnergy = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("Energy/Text"));
    mTxtEnergyTi = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("Energy/Ti"));
    // Each panel gets the same handler as its plus button, which makes the whole coin, diamond or
    // energy area clickable.
    for (engine::GameObject* go : {mPanelHPVial.Get(), mPanelCoin.Get(), mPanelDiamond.Get(), mPanelEnergy.Get(),
                                   mBtnPlusHPVial.Get(), mBtnPlusCoin.Get(), mBtnPlusDiamond.Get(), mBtnPlusEnergy.Get(),
                                   mBtnReturn.Get()})
        if (auto* listener = EventClickListener::Get(go))
            listener->onPointerClick = [this](engine::PointerEventData& data, engine::GameObject* clicked) {
                UIPointerClick(data, clicked);
            };
    // Running this for a later bar just assigns equivalent hooks again, since none of them
    // captures a page.
    ConnectRefreshes();
}

void UIPMainTop::OnShow() {
    UIPageCore::OnShow();
    // Neutral texts first, then the real values from the refreshes below.
    SetText(mTextHPVial.Get(), "");
    SetText(mTxtCoin.Get(), "0");
    SetText(mTxtDiamond.Get(), "0");
    SetText(mTxtEnergy.Get(), "0/0");
    if (engine::Text* ti = mTxtEnergyTi.Get()) ti->gameObject()->SetActive(false);
    RefreshUI_HpVialCnt();
    RefreshUI_Coin();
    RefreshUI_Diamond();
    RefreshUI_Energy();
    if (engine::GameObject* plus = mBtnPlusDiamond.Get()) plus->SetActive(true);
}

void UIPMainTop::RefreshUI_HpVialCnt() {
    // The slider is put at 0 on a range of 0 to 999; the count itself goes to the text alone.
    if (engine::Slider* slider = mSliderHPVial.Get()) {
        slider->SetMinValue(0.0f);
        slider->SetMaxValue(999.0f);
        slider->SetValue(0.0f);
    }
    // A player without a record for the default vial is shown 0.
    auto record = PlayerArchiveMgr::instance().GetItemArchiveInfo(DEFAULT_HPVIAL_ID);
    SetText(mTextHPVial.Get(), std::to_string(record ? record->mCount : 0));
}

void UIPMainTop::RefreshUI_Coin(bool) { SetText(mTxtCoin.Get(), std::to_string(PlayerArchiveMgr::instance().GetCoin())); }

void UIPMainTop::RefreshUI_Diamond(bool) {
    SetText(mTxtDiamond.Get(), std::to_string(PlayerArchiveMgr::instance().GetDiamond()));
}

void UIPMainTop::RefreshUI_Level(bool) {}

// The denominator is a fixed label and not a cap: 250 energy reads "250/100".
void UIPMainTop::RefreshUI_Energy() {
    SetText(mTxtEnergy.Get(),
            std::to_string(PlayerArchiveMgr::instance().GetEnergy()) + "/" + std::to_string(ENERGY_SHOWN_MAX));
}

void UIPMainTop::OnTick(float deltaTime) {
    UIPageCore::OnTick(deltaTime);
    LogicEnergy& energy = LogicEnergy::instance();
    // The remaining time is rewritten on every tick while energy is still filling; once it is full
    // the text is left alone.
    if (!energy.ifEnergyFull)
        SetText(mTxtEnergyTi.Get(), KivoUtility::NumberFormat::DefaultText(KivoUtility::FormatArg(energy.mRemainTime)));
}

void UIPMainTop::UIPointerClick(engine::PointerEventData&, engine::GameObject* clicked) {
    if (!clicked) return;
    if (clicked == mBtnPlusCoin.Get() || clicked == mPanelCoin.Get()) {
        MenuPageServices::Current().Open("UIPMoneyShopping 1");
    } else if (clicked == mBtnPlusDiamond.Get() || clicked == mPanelDiamond.Get()) {
        MenuPageServices::Current().Open("UIPMoneyShopping 2");
    } else if (clicked == mBtnPlusEnergy.Get() || clicked == mPanelEnergy.Get()) {
        ClickEnergy();
    } else if (clicked == mBtnReturn.Get()) {
        // Set before Return, so that whatever Return runs already sees the confirmed click.
        NewbieGuideMgr::NewbieGuideClickConfirm = true;
        LogicMainMenu::instance().Return();
    }
}

void UIPMainTop::ClickEnergy() {
    // Without an energy entry in the item table the click does nothing.
    if (!ItemSystem::instance().GetItemInfo(PlayerArchiveMgr::ENERGY_ITEM_ID)) return;
    // At 998 energy the buy box still opens; at 999 the player gets a plain message with an OK
    // button. Its id is 0, which differs from BuyEnergy, so it cannot be taken for a purchase.
    if (PlayerArchiveMgr::instance().GetEnergy() >= ENERGY_ENOUGH) {
        UIPSysMsgDlg::Show(nullptr, "", MetaTips::Text("Energy.Buy.Enough"), 0, ESysMsgDlg::OK);
        return;
    }
    // Nothing is bought here. The BuyEnergy id comes back to OnSysMsgDlg, which makes the request.
    UIPSysMsgDlg::ShowBuy(this, MetaTips::Text("Energy.Buy.Buy"), MetaTips::Text("Energy.Buy.Desc"), EPayType::Diamond,
                          ENERGY_PRICE_DIAMONDS, MetaTips::Text("Common.Buy"), BuyEnergy);
}

// Both buy buttons count as consent. Any other button or message id buys nothing and still returns
// true.
bool UIPMainTop::OnSysMsgDlg(UIPageCore*, int32_t msgID, int32_t btnID, const std::any&) {
    if (msgID == BuyEnergy && (btnID == ESysMsgDlgBtn::BUY || btnID == ESysMsgDlgBtn::BUY_1))
        LogicEnergy::instance().RequestBuyEnergy();
    return true;
}

void UIPMainTop::CallBackAd(const std::string& message) {
    // The text is compared exactly; other messages leave the sound blocks as they are.
    if (message == "AdClosed") PlayerArchiveMgr::instance().LiftSoundBlockAfterAd();
}

void UIPMainTop::RequestBuyHpVial() {
    // Every result other than success ends here without a tip or a sound.
    if (LogicBuySystem::instance().BuyItem(DEFAULT_HPVIAL_ID, EItemType::Prop, 1, EPayType::Diamond) !=
        EPayResultCode::PC_SUCCESS)
        return;
    MetaTips::Show("Buy.Item.Succeed.NoName");
    MetaPages::PlayGetRewardSound();
}
