#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "meta/EVipLevel.h"
#include "ui/UIPageCore.h"

/// The VIP page: the player's grade, the way to the next one in hundreds of the purchase total, the
/// privileges of a grade chosen with the arrows, and the ways to the diamond shop and to the top grade.
/// It is made once and kept; every showing starts at the player's grade with the privileges at their top.
class UIPVipIntroduction : public UIPageCore {
public:
    static constexpr const char* PAGE_NAME = "UIPVipIntroduction";
    /// The fixed tip when the top-grade pack was refused.
    static constexpr const char* TO_MAX_FAILED_TIP = "VIP.ToMax.Failed";

    /// The chosen grade becomes the player's; the grade text shows it (empty for grade 0).
    void ReflashSelectLevel();
    /// Tips, buttons, progress, the chosen grade's privileges and the arrows, from the archive.
    void ReflashUIContent();
    /// The privileges of the grade.
    void ShowPrivilegeDesc(int level);
    /// The one click handler of the back, become-VIP, to-max and arrow buttons.
    void UIPointerClick(engine::PointerEventData& eventData, engine::GameObject* clicked);
    /// A frame after the showing: the privileges at their top, the scrolling stopped.
    engine::Routine CorDelay();
    /// The privilege panel's "Open" group played backward (nothing calls it at present).
    void PlayVipContentTween();

    EVipLevel pSelectedlevel() const { return mSelectedlevel; }
    engine::GameObject* pBtn_back() const { return mBtn_back.Get(); }
    engine::GameObject* pBtnBecomVip() const { return mBtnBecomVip.Get(); }
    engine::GameObject* pBtnToMax() const { return mBtnToMax.Get(); }
    engine::GameObject* pBtn_Left() const { return mBtn_Left.Get(); }
    engine::GameObject* pBtn_Right() const { return mBtn_Right.Get(); }
    engine::Image* pImgLogo() const { return mImgLogo.Get(); }
    engine::Text* pWeiJiHuo() const { return mWeiJiHuo.Get(); }
    engine::Text* pContent() const { return mContent.Get(); }
    engine::ScrollRect* pScroll() const { return m_Scroll.Get(); }
    engine::Text* pTxtVipLevel() const { return mTxtVipLevel.Get(); }
    engine::Text* pTxtTips() const { return mTxtTips.Get(); }
    engine::Text* pTxtSchedule() const { return mTxtSchedule.Get(); }
    engine::Text* pTxtBottmBar() const { return mTxtBottmBar.Get(); }
    engine::Slider* pSlider_Top() const { return mSlider_Top.Get(); }
    engine::RectTransform* pVipContent() const { return mVipContent.Get(); }

protected:
    void OnCreateChild() override;
    void OnShow() override;

private:
    engine::Handle<engine::Image> mImgLogo;
    engine::Handle<engine::Text> mWeiJiHuo;
    engine::Handle<engine::GameObject> mBtn_back, mBtnBecomVip, mBtnToMax;
    engine::Handle<engine::Text> mTxtBecomVipBtn;
    engine::Handle<engine::Text> mContent;
    engine::Handle<engine::ScrollRect> m_Scroll;
    engine::Handle<engine::GameObject> mBtn_Left, mBtn_Right;
    engine::Handle<engine::Text> mTxtVipLevel, mTxtTips, mTxtSchedule, mTxtBottmBar;
    engine::Handle<engine::Slider> mSlider_Top;
    engine::Handle<engine::RectTransform> mVipContent;
    EVipLevel mSelectedlevel = EVipLevel::VIP_0;
};
