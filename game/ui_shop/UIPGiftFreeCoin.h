#pragma once

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "meta/EGiftID.h"
#include "ui/UIPageCore.h"

/// A small free coin gift: 150 to 199 coins drawn at every showing, added when the page has hidden, and
/// then the follow-up pack's page, when one was named.
class UIPGiftFreeCoin : public UIPageCore {
public:
    static constexpr int32_t MIN_COINS = 150;
    /// One above the most coins a showing gives.
    static constexpr int32_t MAX_COINS_EXCLUSIVE = 200;

    /// The one click handler: the get button.
    void UIPointerClick(engine::PointerEventData& eventData, engine::GameObject* clicked);
    /// The get button's finish action: the coins, their tip and the follow-up pack.
    void Callback_HidePage(UIComponent* page);
    /// The pack to open after this one; None for none.
    void SetNextGift(EGiftID nextGift) { mNextGift = nextGift; }

    EGiftID pNextGift() const { return mNextGift; }
    /// The amount of the current showing; 0 once it was added.
    int32_t pGetCoinCnt() const { return mGetCoinCnt; }

protected:
    void OnShow() override;
    void OnHide() override;
    void OnCreateChild() override;

private:
    engine::Handle<engine::Text> mTxtCoinNum, mTxtTips;
    engine::Handle<engine::GameObject> mBtnGet;
    EGiftID mNextGift = EGiftID::None;
    int32_t mGetCoinCnt = 0;
};
