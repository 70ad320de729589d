#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/UIPageCore.h"
#include "ui_shop/UISignInButton.h"

/// The monthly sign-in calendar: a cell per day of the archive's month, the next day claimable once a
/// calendar day, rewards doubled for a VIP (guns excepted), and a bar of the player's gun fragments. A fresh
/// page is made for each opening and deleted when it hides.
class UIPSignIn : public UIPageCore {
public:
    static constexpr const char* PAGE_NAME = "UIPSignIn";
    /// The fragment bar measures against this gun, and after a fragment claim against the second.
    static constexpr uint32_t FRAGMENT_GUN_ID = 30007;
    static constexpr uint32_t FRAGMENT_GUN_ID_AFTER_CLAIM = 30001;

    /// Build the calendar from the archive (also done on show).
    void RefreshScrollList();
    /// A day cell's handler: the claim of the next day, else the item information of the cell's reward.
    void DoAwardBtnAction(engine::PointerEventData& eventData, engine::GameObject* clicked);
    /// The back and rules buttons.
    void UIPointerClick(engine::PointerEventData& eventData, engine::GameObject* clicked);
    /// A page-loaded callback that shows the rules page; nothing uses it at present.
    static void Callback_OnUIPSignInExplainHandle(bool succeed, const std::string& pageName, UIPageCore* page);

    /// When the page closes through its back button, offer the main-menu gift page.
    bool pShowNoticePageOnHide() const { return mShowNoticePageOnHide; }
    void pShowNoticePageOnHide(bool value) { mShowNoticePageOnHide = value; }
    /// The cell that can be claimed now (the guide's target), or none.
    UISignInButton* pSignInBtn() const { return mTodaySignInBtn; }
    const std::vector<UISignInButton*>& pSignInBtnList() const { return mSignInBtnList; }
    engine::GameObject* pBtn_back() const { return mBtn_back.Get(); }
    engine::GameObject* pBtn_lookrule() const { return mBtn_lookrule.Get(); }
    engine::Slider* pFragmentSlider() const { return mFragmentSlider.Get(); }

protected:
    void OnCreateChild() override;
    void OnShow() override;
    void OnHide() override;

private:
    void RefreshFragment(uint32_t gunId);
    void RefreshSignedDays();
    void Claim(UISignInButton* cell);

    engine::Handle<engine::ScrollRect> mSignScrollList;
    engine::Handle<engine::GameObject> mBtn_back;
    engine::Handle<engine::Text> mMonth;
    engine::Handle<engine::Text> mSignedDays;
    engine::Handle<engine::GameObject> mBtn_lookrule;
    engine::Handle<engine::Slider> mFragmentSlider;
    engine::Handle<engine::Text> mTxtFragment;
    std::vector<UISignInButton*> mSignInBtnList;
    UISignInButton* mTodaySignInBtn = nullptr;
    bool mShowNoticePageOnHide = false;
};

/// The sign-in rules, opened from the calendar.
class UIPSignInExplain : public UIPageCore {
public:
    void UIbackBtnClick(engine::PointerEventData& eventData, engine::GameObject* clicked);
    engine::GameObject* pBtn_back() const { return mBtn_back.Get(); }

protected:
    void OnCreateChild() override;

private:
    engine::Handle<engine::GameObject> mBtn_back;
};
