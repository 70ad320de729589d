/*
 * Runs the currency shop as one page whose tabs hang on a single state, the current tab.
 * ShiftToTab or a tapped toggle sets it, and ShowCurrentTab then rebuilds the matching rows from
 * the store list; coins and diamonds share one scroll list and one row vector, gifts have their
 * own. A tapped row is found again from the clicked object, and its pack is handed to the
 * currency, fee or gift system. Balance changes arrive through RefreshWallet, which counts the
 * header to them and can rebuild the tab. Hiding the page destroys the rows, then deletes the
 * page.
 */
#include "ui_shop/UIPMoneyShopping.h"

#include <algorithm>
#include <string>

#include "data/ItemSystem.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "engine/core/Log.h"
#include "meta/EFeePointID.h"
#include "meta/EGiftID.h"
#include "meta/LogicCurrencySystem.h"
#include "meta/LogicFeeSystem.h"
#include "meta/LogicGiftSystem.h"
#include "meta/MetaPages.h"
#include "meta/MetaTips.h"
#include "ui/ESysMsgDlgBtn.h"
#include "ui/EventClickListener.h"
#include "ui/UIPageRegistry.h"
#include "ui/UISystem.h"
#include "ui/UITweenNumberCounter.h"

KIVO_REGISTER_PAGE(UIPMoneyShopping);

namespace {

// Accepts null, so a child the layout lacks is skipped and callers can pass a handle's Get()
// directly.
void SetShown(engine::Component* control, bool shown) {
    if (control) control->gameObject()->SetActive(shown);
}

// A missing child gives an empty handle instead of a null dereference.
engine::Handle<engine::GameObject> ObjectOf(engine::RectTransform* rt) {
    return engine::Handle<engine::GameObject>(rt ? rt->gameObject() : nullptr);
}

// Starts a counter on the text's own object that runs to the target over WALLET_COUNT_SECONDS;
// without a text or a counter nothing happens.
void CountTo(engine::Text* text, uint32_t target) {
    if (!text) return;
    if (UITweenNumberCounter* counter =
            UITweenNumberCounter::Begin(text->gameObject(), UIPMoneyShopping::WALLET_COUNT_SECONDS, target))
        counter->PlayForward();
}

// A pack's item id doubles as its fee point id, so the number is cast across unchanged; a null
// item gives fee point 0.
EFeePointID FeeOf(const ItemInfoPtr& item) { return static_cast<EFeePointID>(item ? item->pItemId() : 0u); }

}  // namespace

UIPMoneyShopping* UIPMoneyShopping::ShowOnTab(EMONEY_SHOP_SHOW_TYPE tab) {
    auto* shop = UISystem::instance().CreateAndGetUIPage<UIPMoneyShopping>(MetaPages::PAGE_FOLDER);
    if (!shop) {
        engine::Log::Error("UIPMoneyShopping: the shop page could not be made");
        return nullptr;
    }
    // The tab goes in before the page is first shown, because OnShow builds whatever tab is
    // current by then.
    shop->ShiftToTab(tab);
    return shop;
}

// Looks the page up without creating it, so a grant made while the shop is closed does not open
// it.
void UIPMoneyShopping::RefreshWalletOnPage(bool rebuildList) {
    if (auto* shop = UISystem::instance().GetUIPage<UIPMoneyShopping>()) shop->RefreshWallet(rebuildList);
}

void UIPMoneyShopping::OnCreateChild() {
    m_DoubleTips = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("TxtTip"));
    mCurrencyList = engine::Handle<engine::ScrollRect>(GetChildCtrl<engine::ScrollRect>("CurrencyScrollList/ScrollRect"));
    mGiftList = engine::Handle<engine::ScrollRect>(GetChildCtrl<engine::ScrollRect>("CurrencyScrollList/GiftScrollRect"));
    mBtnClose = ObjectOf(GetChildCtrl("BtnClose"));
    mDiamondValues = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("PlayerWallet/Image_Diamond/Diamonds"));
    mGoldValues = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("PlayerWallet/Image_Gold/Golds"));
    mTogDiamond = engine::Handle<engine::Toggle>(GetChildCtrl<engine::Toggle>("TabView_ShoppingList/Toggle_Diamond"));
    mTogGold = engine::Handle<engine::Toggle>(GetChildCtrl<engine::Toggle>("TabView_ShoppingList/Toggle_Gold"));
    mTogGift = engine::Handle<engine::Toggle>(GetChildCtrl<engine::Toggle>("TabView_ShoppingList/Toggle_Gift"));
    // Close and the toggles share one handler, which tells them apart by the clicked object.
    auto bind = [this](engine::GameObject* control) {
        if (auto* listener = EventClickListener::Get(control))
            listener->onPointerClick = [this](engine::PointerEventData& data, engine::GameObject* clicked) {
                UIPointerClick(data, clicked);
            };
    };
    bind(mBtnClose.Get());
    for (engine::Toggle* toggle : {mTogDiamond.Get(), mTogGold.Get(), mTogGift.Get()})
        if (toggle) bind(toggle->gameObject());
    // Gift packs are sold on their own pages for now.
    SetShown(mTogGift.Get(), false);
}

// Builds the current tab and writes the balances straight into the header; the counting animation
// is left to RefreshWallet, for changes while the shop is open.
void UIPMoneyShopping::OnShow() {
    UIPageCore::OnShow();
    SetShown(mTogDiamond.Get(), true);
    ShowCurrentTab();
    ShowWallet();
}

// The rows go first, while the page that owns the vectors still exists. The deletion comes last:
// nothing here may touch a member after it.
void UIPMoneyShopping::OnHide() {
    UIPageCore::OnHide();
    ClearCurrencyRows();
    ClearGiftRows();
    UISystem::instance().DeleteUIPage(this);
}

void UIPMoneyShopping::ShiftToTab(EMONEY_SHOP_SHOW_TYPE tab) {
    // Stored before the show animation starts, since the build in OnShow reads it.
    mCurrentShowPage = tab;
    // The show step builds the tab; a shop already open is switched here.
    if (pVisible()) ShowCurrentTab();
    AnimationShow();
}

void UIPMoneyShopping::ShowCurrentTab() {
    switch (mCurrentShowPage) {
        case EMONEY_SHOP_SHOW_TYPE::Gold: ShowCurrencyTab(EItemType::GoodsCurrencyCoin, mTogGold.Get()); break;
        case EMONEY_SHOP_SHOW_TYPE::Diamond: ShowCurrencyTab(EItemType::GoodsCurrencyDiamond, mTogDiamond.Get()); break;
        case EMONEY_SHOP_SHOW_TYPE::Gift: ShowGiftTab(); break;
        default: break;
    }
}

// Fills the shared currency list with the store's packs of one kind. The list is made visible
// before the store is asked, so it also replaces the gift list when there is nothing to sell.
void UIPMoneyShopping::ShowCurrencyTab(EItemType kind, engine::Toggle* toggle) {
    SetShown(mCurrencyList.Get(), true);
    SetShown(mGiftList.Get(), false);
    const std::vector<ItemInfoPtr> goods = ItemSystem::instance().pFeeGoodsCfgMgr().GetItemInfoListIsInStore(kind, true);
    engine::ScrollRect* list = mCurrencyList.Get();
    // Leaving before the clear is what keeps the previous rows when the store has none of this
    // kind; the toggle and the scroll position stay as they are too.
    if (goods.empty() || !list) return;
    // Coin and diamond rows live in the same vector, so the other tab's rows must go before new
    // ones are added.
    ClearCurrencyRows();
    for (size_t i = 0; i < goods.size(); ++i)
        if (UIPurchaseButton* row = UIPurchaseButton::Create(list->Content())) mCurrencyBtnList.push_back(row);
    // Rows are paired with goods by index. The vector started empty and gained at most one row per
    // pack, so goods[i] stays in range even when a row could not be made: five packs and four rows
    // use goods 0 to 3.
    for (size_t i = 0; i < mCurrencyBtnList.size(); ++i) {
        UIPurchaseButton* row = mCurrencyBtnList[i];
        row->SetData(goods[i]);
        // The whole row and its buy button lead to the same action, so a tap on either one buys.
        for (engine::GameObject* target : {row->gameObject(), row->pBtnBuy()})
            if (auto* listener = EventClickListener::Get(target))
                listener->onPointerClick = [this](engine::PointerEventData& data, engine::GameObject* clicked) {
                    DoCurrencyBtnAction(data, clicked);
                };
    }
    // Any scrolling still under way is stopped first, so that it cannot carry the new list away
    // from its left end.
    list->StopMovement();
    list->SetHorizontalNormalizedPosition(0.0f);
    // Needed when the tab was chosen from code, as by ShowOnTab, where no tap has switched the
    // toggle.
    if (toggle) toggle->SetIsOn(true);
}

// The gift counterpart of ShowCurrencyTab, with its own list, rows and click action; here too an
// empty store list leaves the old rows in place.
void UIPMoneyShopping::ShowGiftTab() {
    SetShown(mCurrencyList.Get(), false);
    SetShown(mGiftList.Get(), true);
    const std::vector<ItemInfoPtr> packs =
        ItemSystem::instance().pFeeGoodsCfgMgr().GetItemInfoListIsInStore(EItemType::GoodsGift, true);
    engine::ScrollRect* list = mGiftList.Get();
    if (packs.empty() || !list) return;
    ClearGiftRows();
    for (size_t i = 0; i < packs.size(); ++i)
        if (UIGiftPurchaseButton* row = UIGiftPurchaseButton::Create(list->Content())) mGiftBtnList.push_back(row);
    for (size_t i = 0; i < mGiftBtnList.size(); ++i) {
        UIGiftPurchaseButton* row = mGiftBtnList[i];
        row->SetData(packs[i]);
        for (engine::GameObject* target : {row->gameObject(), row->pBtnBuy()})
            if (auto* listener = EventClickListener::Get(target))
                listener->onPointerClick = [this](engine::PointerEventData& data, engine::GameObject* clicked) {
                    DoGiftBtnAction(data, clicked);
                };
    }
    list->StopMovement();
    list->SetHorizontalNormalizedPosition(0.0f);
    if (engine::Toggle* toggle = mTogGift.Get()) toggle->SetIsOn(true);
}

void UIPMoneyShopping::ShowWallet() {
    const PlayerArchiveMgr& archive = PlayerArchiveMgr::instance();
    if (engine::Text* diamonds = mDiamondValues.Get()) diamonds->SetText(std::to_string(archive.GetDiamond()));
    if (engine::Text* coins = mGoldValues.Get()) coins->SetText(std::to_string(archive.GetCoin()));
}

// The vector holds plain pointers, so it is emptied together with the destroyed objects; a pointer
// left behind would dangle in the next search or tag update.
void UIPMoneyShopping::ClearCurrencyRows() {
    for (UIPurchaseButton* row : mCurrencyBtnList)
        if (row) engine::GameObject::DestroyImmediate(row->gameObject());
    mCurrencyBtnList.clear();
}

void UIPMoneyShopping::ClearGiftRows() {
    for (UIGiftPurchaseButton* row : mGiftBtnList)
        if (row) engine::GameObject::DestroyImmediate(row->gameObject());
    mGiftBtnList.clear();
}

void UIPMoneyShopping::UIPointerClick(engine::PointerEventData&, engine::GameObject* clicked) {
    // The null test also keeps a null click from matching an empty close handle below. Taps during
    // the hide animation are dropped, as the page is on its way out.
    if (!clicked || !pVisible() || pIsAnimationHide()) return;
    auto is = [clicked](engine::Toggle* toggle) { return toggle && toggle->gameObject() == clicked; };
    if (clicked == mBtnClose.Get()) {
        AnimationHide();
        return;
    }
    // A tap on the tab already open goes through as well and rebuilds its rows.
    if (is(mTogDiamond.Get())) mCurrentShowPage = EMONEY_SHOP_SHOW_TYPE::Diamond;
    else if (is(mTogGold.Get())) mCurrentShowPage = EMONEY_SHOP_SHOW_TYPE::Gold;
    else if (is(mTogGift.Get())) mCurrentShowPage = EMONEY_SHOP_SHOW_TYPE::Gift;
    else return;
    ShowCurrentTab();
}

// Both currency tabs send their row taps here; the clicked object identifies the row, and the
// current tab decides how its pack is handled.
void UIPMoneyShopping::DoCurrencyBtnAction(engine::PointerEventData&, engine::GameObject* clicked) {
    if (!clicked || !pVisible() || pIsAnimationHide()) return;
    auto row = std::find_if(mCurrencyBtnList.begin(), mCurrencyBtnList.end(), [clicked](const UIPurchaseButton* candidate) {
        return candidate && (candidate->gameObject() == clicked || candidate->pBtnBuy() == clicked);
    });
    // A click from an object outside the current rows, or from a row without data, ends here.
    if (row == mCurrencyBtnList.end() || !(*row)->pData()) return;
    const EFeePointID pack = FeeOf((*row)->pData());
    // The rows themselves do not say which currency they sell, so the current tab has to match the
    // rows on show.
    if (mCurrentShowPage == EMONEY_SHOP_SHOW_TYPE::Gold) {
        LogicCurrencySystem::instance().ReChargeCoin(EUpdateSource::MoneyShop, pack);
    } else if (mCurrentShowPage == EMONEY_SHOP_SHOW_TYPE::Diamond) {
        LogicFeeSystem::instance().ResponseFee(pack, EFeeResultCode::FeeSucc, "");
        OnBuyDiamondSuccess();
    }
}

// Besides the usual visibility checks, this one requires the gift tab to be current, then finds
// the row as DoCurrencyBtnAction does.
void UIPMoneyShopping::DoGiftBtnAction(engine::PointerEventData&, engine::GameObject* clicked) {
    if (!clicked || !pVisible() || pIsAnimationHide() || mCurrentShowPage != EMONEY_SHOP_SHOW_TYPE::Gift) return;
    auto row = std::find_if(mGiftBtnList.begin(), mGiftBtnList.end(), [clicked](const UIGiftPurchaseButton* candidate) {
        return candidate && (candidate->gameObject() == clicked || candidate->pBtnBuy() == clicked);
    });
    if (row == mGiftBtnList.end() || !(*row)->pData()) return;
    const ItemInfoPtr& pack = (*row)->pData();
    const auto gift = static_cast<EGiftID>(pack->pItemId());
    LogicGiftSystem& gifts = LogicGiftSystem::instance();
    // A pack bought before gets the tip instead of its page. The Prop pack is exempt and can be
    // opened again after a purchase.
    if (gift != EGiftID::Prop && gifts.IsEverBuy(gift)) {
        MetaTips::Show("Buy.Gift.Exist", {pack->pRealName()});
        return;
    }
    gifts.ShowGiftPage(gift, EGiftID::None);
}

// The header animates to the archive's balances as they are at this moment, so call it after a
// grant has been booked, not before.
void UIPMoneyShopping::RefreshWallet(bool rebuildList) {
    const PlayerArchiveMgr& archive = PlayerArchiveMgr::instance();
    CountTo(mDiamondValues.Get(), archive.GetDiamond());
    CountTo(mGoldValues.Get(), archive.GetCoin());
    engine::Log::Info("UIPMoneyShopping: the wallet counts to " + std::to_string(archive.GetDiamond()) + " diamonds and " +
                      std::to_string(archive.GetCoin()) + " coins");
    if (rebuildList) ShowCurrentTab();
}

// Changes the live rows in place, without a rebuild, so the scroll position is kept. Rows that are
// not fee packs keep their tag.
void UIPMoneyShopping::OnBuyDiamondSuccess() {
    for (UIPurchaseButton* row : mCurrencyBtnList)
        if (row && row->pIsFeePack()) row->HideExtendTag();
}

void UIPMoneyShopping::ReChargeCoin(const ItemInfoPtr& item) {
    LogicCurrencySystem::instance().ReChargeCoin(EUpdateSource::MoneyShop, FeeOf(item));
}

void UIPMoneyShopping::ReChargDiamond(const ItemInfoPtr& item) {
    // A refused request leaves the header and the rows untouched.
    if (!LogicCurrencySystem::instance().ReChargDiamond(EUpdateSource::MoneyShop, FeeOf(item))) return;
    const PlayerArchiveInfo* info = PlayerArchiveMgr::instance().pPlayerArchiveInfo();
    // The rows are rebuilt only if the archive still reports no payment at this point; without
    // archive info just the header counts.
    RefreshWallet(info && info->pIsNonePay());
}

// Neither the type nor the data is looked at: whatever changed, the header and the tab are both
// refreshed.
void UIPMoneyShopping::OnChanged(int32_t, const PDTable&) { RefreshWallet(true); }

bool UIPMoneyShopping::OnSysMsgDlg(UIPageCore*, int32_t msgID, int32_t btnID, const std::any& userData) {
    if (btnID == ESysMsgDlgBtn::YES) engine::Log::Debug("click dlg yes!");
    // The pointer form of any_cast yields null for a different or empty payload instead of
    // throwing, so a message without a pack is simply answered with true.
    const auto* item = std::any_cast<ItemInfoPtr>(&userData);
    if (!item) return true;
    if (msgID == LogicCurrencySystem::MsgID::DiamondExChangeCoin) ReChargeCoin(*item);
    else if (msgID == LogicCurrencySystem::MsgID::BuyDiamond) ReChargDiamond(*item);
    return true;
}
