#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "data/ItemInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "meta/ReceptionMgr.h"
#include "ui/UIPageCore.h"

/// One item's icon, name, description and a tips line. A tap on the close button or beside the frame
/// closes it, a tap inside the frame does nothing; it stays alive hidden for the next item.
class UIPItemInfo : public UIPageCore {
public:
    /// Fill and show; with no item, hide at once.
    void ShowWithItem(const ItemInfoPtr& item, const std::string& tips);
    /// The item on the page of this class, made on first use (ItemSystem::ShowItemInfoUI).
    static void ShowItem(const ItemInfoPtr& item, const std::string& tips);
    void UIPointerClick(engine::PointerEventData& eventData, engine::GameObject* clicked);
    void UIPointerClick_DoNothing(engine::PointerEventData& eventData, engine::GameObject* clicked);

    engine::GameObject* pBtnClose() const { return mBtnClose.Get(); }
    engine::GameObject* pFrame() const { return mFrame.Get(); }
    engine::Text* pTxtItemName() const { return mTxtItemName.Get(); }
    engine::Text* pTxtItemTips() const { return mTxtItemTips.Get(); }
    engine::Text* pTxtItemDesc() const { return mTxtItemDesc.Get(); }
    engine::Image* pImgItemIcon() const { return mImgItemIcon.Get(); }

protected:
    void OnCreateChild() override;

private:
    engine::Handle<engine::Image> mImgItemIcon;
    engine::Handle<engine::Text> mTxtItemName, mTxtItemTips, mTxtItemDesc;
    engine::Handle<engine::GameObject> mBtnClose, mFrame;
};

/// The comeback reward: one item with a title and a text. It closes as the item information does, runs
/// its action once the hide animation has ended and deletes itself.
class UIPReCheckInReward : public UIPageCore {
public:
    using AfterReward = ReceptionMgr::AfterReward;

    /// Keep the action, fill and show; with no item, hide at once and keep nothing.
    void ShowWithItem(AfterReward callback, const ItemInfoPtr& item, const std::string& title, const std::string& desc);
    /// ReceptionMgr's page slot, on a page of this class.
    static void ShowOnPage(UIPageCore* page, AfterReward callback, const ItemInfoPtr& item, const std::string& title,
                           const std::string& desc);
    void UIPointerClick(engine::PointerEventData& eventData, engine::GameObject* clicked);
    void UIPointerClick_DoNothing(engine::PointerEventData& eventData, engine::GameObject* clicked);

    engine::GameObject* pBtnClose() const { return mBtnClose.Get(); }
    engine::GameObject* pFrame() const { return mFrame.Get(); }
    engine::Text* pTxtTitle() const { return mTxtTitle.Get(); }
    engine::Text* pTxtItemDesc() const { return mTxtItemDesc.Get(); }

protected:
    void OnCreateChild() override;
    void OnHide() override;

private:
    engine::Handle<engine::Text> mTxtTitle;
    engine::Handle<engine::Image> mImgItemIcon;
    engine::Handle<engine::Text> mTxtItemName, mTxtItemDesc;
    engine::Handle<engine::GameObject> mBtnClose, mFrame;
    AfterReward mCallBack;
};

/// The five-star rating prompt. Go or like with more than three stars opens the store listing, with fewer
/// thanks the player; both remember the positive answer.
class UIPGotoRating : public UIPageCore {
public:
    static constexpr size_t STAR_COUNT = 5;
    static constexpr int32_t STORE_ABOVE_STARS = 3;
    /// Set and read by the race end only: the prompt came once this run.
    static bool WAS_SHOW;

    /// Light star i (from 0) exactly when i is below the count.
    void SetRateStar(int32_t count);
    void UIPointerClick(engine::PointerEventData& eventData, engine::GameObject* clicked);

    int32_t pStarCnt() const { return m_StarCnt; }
    /// Run once when the page hides next, then cleared.
    void pOnHideCB(std::function<void()> callback) { m_OnHideCB = std::move(callback); }
    engine::GameObject* pImgLike() const { return m_ImgLike.Get(); }
    engine::GameObject* pImgUnlike() const { return m_ImgUnlike.Get(); }
    engine::GameObject* pBtn_back() const { return mBtn_back.Get(); }
    engine::GameObject* pBtn_Goto1() const { return mBtn_Goto1.Get(); }
    engine::GameObject* pStar(size_t i) const { return i < STAR_COUNT ? m_Stars[i].Get() : nullptr; }
    /// Whether star i shows its lit mark.
    bool IsStarLit(size_t i) const;

protected:
    void OnCreateChild() override;
    void OnShow() override;
    void OnHide() override;

private:
    void Answer();

    engine::Handle<engine::GameObject> m_ImgLike, m_ImgUnlike, mBtn_back, mBtn_Goto1;
    std::array<engine::Handle<engine::GameObject>, STAR_COUNT> m_Stars;
    int32_t m_StarCnt = 0;
    std::function<void()> m_OnHideCB;
};
