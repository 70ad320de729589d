#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "meta/Reward00.h"
#include "ui/UIPageCore.h"
#include "ui_shop/UIEffectPlayer.h"
#include "ui_shop/UIRewardItem.h"

/// The popup of what the player has just received: a title with a celebration effect, a text and a list
/// of reward cells, sized by how many cells it holds. Opened through Reward00::Show; when it hides it runs
/// the caller's action once, deletes itself and lets the next queued popup open on a fresh page.
class UIPGetReward : public UIPageCore {
public:
    using Callback_Update = Reward00::Callback_Update;

    static constexpr float GET_REWARD_EFFECT_TIME = 3.0f;
    static constexpr float GET_REWARD_EFFECT_DELAY = 0.3f;
    static constexpr const char* GET_REWARD_EFFECT_RESPATH = "Effect/UIEffect/LingQuJiangLi/LingQuJiangLi";
    static constexpr const char* SHOW_SOUND_ID = "Show";

    /// Reward00::Show's step on a created page: keep the on-close action and the queue settings, then
    /// ShowWithData; nothing when the page is no reward popup.
    static void ShowOnPage(UIPageCore* page, const std::string& title, const std::string& contain,
                           const std::vector<Reward00::Item>& itemList, Callback_Update onHide, bool popNext,
                           Reward00::EShowTime nextShowTime);
    /// Fill the page and play its show animation.
    void ShowWithData(const std::string& title, const std::string& contain, const std::vector<Reward00::Item>& itemList);
    /// Rebuild the cells and the page size without showing.
    void SetItemList(const std::vector<Reward00::Item>& itemList);

    /// The close button's handler: play the hide animation.
    void UIPointerClick(engine::PointerEventData& eventData, engine::GameObject* clicked);
    /// A cell's handler: the item information of its item.
    void UIPointerClick_Item(engine::PointerEventData& eventData, engine::GameObject* clicked);

    /// What runs once when the page hides, with the page.
    void pCallback_Update(Callback_Update callback) { mCallback_Update = std::move(callback); }
    /// Whether the hide opens the next queued popup, and for which show time (None: the open ones).
    void pNeedToPopNext(bool value) { mNeedToPopNext = value; }
    void pPopNextShowTime(Reward00::EShowTime value) { mPopNextShowTime = value; }

    const std::vector<UIRewardItem*>& pRewardItemList() const { return mRewardItemList; }
    UIEffectPlayer* pGetRewardEffect() const { return mGetRewardEffect.get(); }
    engine::GameObject* pBtnClose() const { return mBtnClose.Get(); }

protected:
    void OnCreateChild() override;
    void OnShow() override;
    void OnTick(float deltaTime) override;
    void OnHide() override;

private:
    /// Destroy the live cells, make one per item and size the page by their count.
    void RebuildItems(const std::vector<Reward00::Item>& itemList);
    /// Page size of the reference rectangle, and the scroll bar shown and usable or not.
    void ApplySize(engine::RectTransform* reference, bool scrollBar);
    static void SetTextOrHide(engine::Text* text, const std::string& value);

    engine::Handle<engine::RectTransform> mPosTextOnly, mPosSmall, mPosMiddle, mPosBig;
    engine::Handle<engine::Text> mTextTitle, mTextContain;
    engine::Handle<engine::GameObject> mBtnClose;
    engine::Handle<engine::ScrollRect> mScrollList_Item;
    engine::Handle<engine::Scrollbar> mScrollBar;
    Callback_Update mCallback_Update;
    bool mNeedToPopNext = false;
    Reward00::EShowTime mPopNextShowTime = Reward00::EShowTime::None;
    std::vector<UIRewardItem*> mRewardItemList;
    std::unique_ptr<UIEffectPlayer> mGetRewardEffect;
};
