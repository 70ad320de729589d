#pragma once

#include <array>
#include <cstdint>
#include <random>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "ui/UIPageCore.h"

/// One dealt reward of the card draw: an item and its count (0 until dealt).
struct RandomRewardUnit {
    uint32_t mRewardId = 0;
    int32_t mCount = 0;
};

/// One card of the card draw, n being 1 to 6: what it shows and its back, face, marker, icon and texts.
struct UIRandomRewardBlock {
    uint32_t giftId = 0;
    int32_t count = 0;
    engine::Handle<engine::GameObject> mBlock, mDitu, mBG, mChooseImg;
    engine::Handle<engine::Image> mImgIcon;
    engine::Handle<engine::Text> mItemName, mItemCnt;
};

/// The card draw after a won race: six cards face down; the tapped one gives a reward decided by a weighted
/// draw at the tap (the cards rearranged so that it shows it), then the other five turn over and may be
/// bought together as a pack. Deleted when it hides.
class UIPRandomReward : public UIPageCore {
public:
    static constexpr int32_t CARD_CNT = 6;
    static constexpr const char* CARD_TWEEN = "AnimationShowOrHide";

    /// Grant every card but the chosen one, then hide (the pack of all the others was bought).
    void GrantToMax();
    void UIPointerClick(engine::PointerEventData& eventData, engine::GameObject* clicked);

    /// Deal six new rewards, every card face down and pickable.
    void RandomCard();
    /// The pick for the tapped card: the won unit's index (0, 1 or 5); the cards are filled.
    int32_t GetSuitableReward(int32_t clickIdx);
    /// The information popup's value text of an item.
    static std::string ValueText(uint32_t itemId);

    const UIRandomRewardBlock& pCard(int32_t i) const { return mRandomCardBlock[static_cast<size_t>(i)]; }
    const RandomRewardUnit& pUnit(int32_t i) const { return rewardUnit[static_cast<size_t>(i)]; }
    /// The arrangement of units on cards after the last shuffle (card i shows unit i of it, but for the swap).
    const std::array<int32_t, CARD_CNT>& pRankArr() const { return rankArr; }
    int32_t pCurSelectNum() const { return curSelectNum; }
    bool pClickOpen() const { return bClickOpen; }
    bool pHaveOpenOtherCard() const { return ifHaveOpenOtherCard; }
    engine::GameObject* pRandomAgain() const { return mRandomAgain.Get(); }
    engine::GameObject* pBtnClose() const { return Btn_close.Get(); }
    engine::GameObject* pBtnBuy() const { return mBtn_Buy.Get(); }

protected:
    void OnCreateChild() override;
    void OnShow() override;
    void OnHide() override;

private:
    void Shuffle();
    /// The unit's item and count on the card.
    void FillCard(int32_t card, int32_t unit);
    void PickCard(int32_t card);
    /// Play the card side's turn tween, then the action.
    void PlayCardTween(engine::GameObject* side, bool forward, std::function<void()> onEnd);
    void OnChosenBackHidden();
    void OnChosenFaceShown();
    void OnRewardPopupClosed();
    void OnOtherFaceShown();
    static RandomRewardUnit Deal(int32_t unit);

    std::array<UIRandomRewardBlock, CARD_CNT> mRandomCardBlock;
    std::array<RandomRewardUnit, CARD_CNT> rewardUnit;
    std::array<int32_t, CARD_CNT> rankArr{0, 1, 2, 3, 4, 5};
    /// Only the shuffle draws from it.
    std::mt19937 random;
    int32_t curSelectNum = -1;
    bool bClickOpen = false;
    bool ifHaveOpenOtherCard = false;
    engine::Handle<engine::GameObject> mRandomAgain, Btn_close, mBtn_Buy;
    engine::Handle<engine::Text> mTxt_FeeTips1, mTxt_FeeTips;
};
