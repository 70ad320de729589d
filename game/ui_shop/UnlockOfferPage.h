#pragma once

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "ui/UIPageCore.h"

/// The shape both unlock dialogs share: how to unlock something for free, and the unlock-all-maps pack
/// (10019, paid in diamonds) instead. The dialog closes only on its close button or a bought pack.
class UnlockOfferPage : public UIPageCore {
public:
    /// The close and buy buttons; a refused purchase keeps the dialog open.
    void UIPointerClick(engine::PointerEventData& eventData, engine::GameObject* clicked);

    engine::GameObject* pBtnClose() const { return mBtnClose.Get(); }
    engine::GameObject* pBtnBuy() const { return mBtnBuy.Get(); }
    engine::Text* pTxtPrice() const { return mTxtPrice.Get(); }
    engine::Text* pTxtBtnTxt() const { return mTxtBtnTxt.Get(); }
    engine::Text* pTextContainFree() const { return mTextContainFree.Get(); }
    engine::Text* pTextContainPay() const { return mTextContainPay.Get(); }
    engine::Text* pTxtTitle() const { return mTxtTitle.Get(); }

protected:
    void OnCreateChild() override;
    static void SetText(engine::Text* text, const std::string& value);

    engine::Handle<engine::GameObject> mBtnClose, mBtnBuy;
    engine::Handle<engine::Text> mTxtPrice, mTxtBtnTxt, mTextContainFree, mTextContainPay, mTxtTitle;
};

/// The mission map's offer for a locked mission, with every text set by its caller.
class UIPUnlockAllMissionBuy : public UnlockOfferPage {
public:
    static constexpr const char* PAGE_NAME = "UIPUnlockAllMissionBuy";

    /// The title, the free and the paid way, the price (decimal) and the buy button's text.
    void SetData(const std::string& title, const std::string& freeDesc, const std::string& payDesc, uint32_t price,
                 const std::string& buttonText);
};

/// The bottom bar's offer for a locked pet, skill or endless button: only the free way is set, the other
/// texts are the page's own.
class UIPUnlockTipsBuy : public UnlockOfferPage {
public:
    static constexpr const char* PAGE_NAME = "UIPUnlockTipsBuy";

    /// Takes the arguments of the mission offer and keeps the page's own texts.
    void SetData(const std::string& title, const std::string& freeDesc, const std::string& payDesc, uint32_t price,
                 const std::string& buttonText);
    /// The free way.
    void SetTipsText(const std::string& text);
};
