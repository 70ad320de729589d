#pragma once

#include <array>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "ui/UIPageCore.h"

/// A shop of the four race props for a paused race: ten of a prop for coins, then back to the race.
/// Nothing opens it yet.
class UIPBuyProp : public UIPageCore {
public:
    static constexpr int32_t OFFER_CNT = 4;
    static constexpr int32_t BUY_COUNT = 10;

    /// Fill the offers' texts, then play the show animation.
    void ShowUI();
    void UIPointerClick(engine::PointerEventData& eventData, engine::GameObject* clicked);
    /// Buy ten of the prop for coins; on success back to the race.
    void RequestBuyProp(uint32_t propId);

    /// The prop offer n (1 to 4) sells.
    static uint32_t OfferProp(int32_t n);
    engine::GameObject* pBtnClose() const { return mBtnClose.Get(); }
    engine::GameObject* pBuyBtn(int32_t n) const { return mBuyBtns[static_cast<size_t>(n - 1)].Get(); }
    engine::Text* pItemDesc(int32_t n) const { return mItemDescs[static_cast<size_t>(n - 1)].Get(); }
    engine::Text* pItemCntText(int32_t n) const { return mItemCntTexts[static_cast<size_t>(n - 1)].Get(); }

protected:
    void OnCreateChild() override;

private:
    engine::Handle<engine::GameObject> mBtnClose;
    std::array<engine::Handle<engine::GameObject>, OFFER_CNT> mBuyBtns;
    std::array<engine::Handle<engine::Text>, OFFER_CNT> mItemDescs, mItemCntTexts;
    uint32_t mBuyId = 0;
};
