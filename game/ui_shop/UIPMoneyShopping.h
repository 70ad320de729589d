#pragma once

#include <any>
#include <cstdint>
#include <vector>

#include "data/EItemType.h"
#include "data/ItemInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/ISysMsgDlg.h"
#include "ui/UIPageCore.h"
#include "ui_shop/EMONEY_SHOP_SHOW_TYPE.h"
#include "ui_shop/UIGiftPurchaseButton.h"
#include "ui_shop/UIPurchaseButton.h"

class PDTable;

/// The currency shop: a tab of coin packs (exchanged for diamonds), one of diamond packs (bought, the
/// first purchase ever doubled) and a hidden one of gift packs, under a header of the player's diamonds and
/// coins that counts up after every grant. A fresh page is made for each opening and deleted when it hides.
class UIPMoneyShopping : public UIPageCore, public ISysMsgDlg {
public:
    static constexpr const char* PAGE_NAME = "UIPMoneyShopping";
    /// How long the header counts towards a new balance.
    static constexpr float WALLET_COUNT_SECONDS = 1.0f;

    /// The shop on the tab, with its show animation (the live page, else a new one): how every screen opens it.
    static UIPMoneyShopping* ShowOnTab(EMONEY_SHOP_SHOW_TYPE tab);
    /// RefreshWallet of the live shop; nothing without one.
    static void RefreshWalletOnPage(bool rebuildList);

    /// Select the tab and play the show animation (which builds it).
    void ShiftToTab(EMONEY_SHOP_SHOW_TYPE tab);
    /// Count the header to the current balances; with the flag, rebuild the current tab too.
    void RefreshWallet(bool rebuildList);
    /// Hide the first-purchase tag of every real-money row.
    void OnBuyDiamondSuccess();
    /// The coin pack's exchange dialog (or the diamond offer when diamonds are short).
    void ReChargeCoin(const ItemInfoPtr& item);
    /// Request the diamond pack; then the wallet, rebuilt while the player has never paid.
    void ReChargDiamond(const ItemInfoPtr& item);
    /// A change of the player's data: the wallet and the tab again.
    void OnChanged(int32_t type, const PDTable& data);
    /// Message 1 with a pack exchanges coins, message 2 buys diamonds; always true.
    bool OnSysMsgDlg(UIPageCore* page, int32_t msgID, int32_t btnID, const std::any& userData) override;

    /// Close and the tab toggles.
    void UIPointerClick(engine::PointerEventData& eventData, engine::GameObject* clicked);
    /// A coin or diamond row (or its buy button) tapped.
    void DoCurrencyBtnAction(engine::PointerEventData& eventData, engine::GameObject* clicked);
    /// A gift row (or its buy button) tapped: the pack's page, or the owned tip.
    void DoGiftBtnAction(engine::PointerEventData& eventData, engine::GameObject* clicked);

    EMONEY_SHOP_SHOW_TYPE pCurrentShowPage() const { return mCurrentShowPage; }
    const std::vector<UIPurchaseButton*>& pCurrencyBtnList() const { return mCurrencyBtnList; }
    const std::vector<UIGiftPurchaseButton*>& pGiftBtnList() const { return mGiftBtnList; }
    engine::Text* pDoubleTips() const { return m_DoubleTips.Get(); }
    engine::GameObject* pBtnClose() const { return mBtnClose.Get(); }
    engine::Text* pDiamondValues() const { return mDiamondValues.Get(); }
    engine::Text* pGoldValues() const { return mGoldValues.Get(); }
    engine::ScrollRect* pCurrencyList() const { return mCurrencyList.Get(); }
    engine::ScrollRect* pGiftList() const { return mGiftList.Get(); }
    engine::Toggle* pTogDiamond() const { return mTogDiamond.Get(); }
    engine::Toggle* pTogGold() const { return mTogGold.Get(); }
    engine::Toggle* pTogGift() const { return mTogGift.Get(); }

protected:
    void OnCreateChild() override;
    void OnShow() override;
    void OnHide() override;

private:
    /// Build the current tab's rows from the store list; a tab without one keeps its rows.
    void ShowCurrentTab();
    void ShowCurrencyTab(EItemType kind, engine::Toggle* toggle);
    void ShowGiftTab();
    void ShowWallet();
    void ClearCurrencyRows();
    void ClearGiftRows();

    engine::Handle<engine::Text> m_DoubleTips;
    engine::Handle<engine::GameObject> mBtnClose;
    engine::Handle<engine::Text> mDiamondValues;
    engine::Handle<engine::Text> mGoldValues;
    engine::Handle<engine::ScrollRect> mCurrencyList;
    engine::Handle<engine::ScrollRect> mGiftList;
    engine::Handle<engine::Toggle> mTogDiamond;
    engine::Handle<engine::Toggle> mTogGold;
    engine::Handle<engine::Toggle> mTogGift;
    std::vector<UIPurchaseButton*> mCurrencyBtnList;
    std::vector<UIGiftPurchaseButton*> mGiftBtnList;
    EMONEY_SHOP_SHOW_TYPE mCurrentShowPage = EMONEY_SHOP_SHOW_TYPE::Diamond;
};
