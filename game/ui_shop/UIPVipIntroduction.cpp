/*
 * Fills the VIP page and answers its buttons. Creation binds the child controls to handles and
 * routes the buttons to one click handler; each showing then resets the chosen grade to the
 * player's own, redraws, and starts a routine that scrolls the privileges to their top. Two grades
 * meet in the redraw: the archive's grade picks the tips and the progress target, while
 * mSelectedlevel picks the privileges and arrows. The arrows change mSelectedlevel and redraw, so
 * a new showing forgets what was browsed.
 */
#include "ui_shop/UIPVipIntroduction.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/archive/PlayerArchiveMgr.h"
#include "engine/core/Log.h"
#include "meta/LogicGiftSystem.h"
#include "meta/LogicVIP.h"
#include "meta/MetaTips.h"
#include "ui/EventClickListener.h"
#include "ui/PlayTween.h"
#include "ui/UIFloatTips.h"
#include "ui/UIPageRegistry.h"
#include "ui/UISystem.h"
#include "ui_shop/ShopPageServices.h"

KIVO_REGISTER_PAGE(UIPVipIntroduction);

namespace {

constexpr const char* CONTENT_TWEEN = "Open";

// A null child gives an empty handle, which the null checks further down pass over.
engine::Handle<engine::GameObject> ObjectOf(engine::RectTransform* rt) {
    return engine::Handle<engine::GameObject>(rt ? rt->gameObject() : nullptr);
}

void SetShown(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

void SetShown(engine::Component* c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

/// The hundreds of a purchase total, rounded up.
int32_t Hundreds(double total) { return static_cast<int32_t>(std::ceil(total / 100.0)); }

}  // namespace

void UIPVipIntroduction::OnCreateChild() {
    mImgLogo = engine::Handle<engine::Image>(GetChildCtrl<engine::Image>("TopBarTips/ImgLogo"));
    mWeiJiHuo = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("TopBarTips/WeiJiHuo"));
    mBtn_back = ObjectOf(GetChildCtrl("Btn_back"));
    mBtnBecomVip = ObjectOf(GetChildCtrl("Button_VIP"));
    mBtnToMax = ObjectOf(GetChildCtrl("Btn_ToMax"));
    mBtn_Left = ObjectOf(GetChildCtrl("Btn_Left"));
    mBtn_Right = ObjectOf(GetChildCtrl("Btn_Right"));
    // The buttons share one handler, which tells them apart by comparing the clicked object with
    // these handles. They must be bound before this loop, which reads them to attach the
    // listeners.
    for (engine::GameObject* button : {mBtn_back.Get(), mBtnBecomVip.Get(), mBtnToMax.Get(), mBtn_Left.Get(), mBtn_Right.Get()})
        if (auto* listener = EventClickListener::Get(button))
            listener->onPointerClick = [this](engine::PointerEventData& data, engine::GameObject* clicked) {
                UIPointerClick(data, clicked);
            };
    mTxtBecomVipBtn = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("Button_VIP/Text"));
    SetText(mTxtBecomVipBtn.Get(), MetaTips::Text("VIP.Button.Upgrade"));
    mSlider_Top = engine::Handle<engine::Slider>(GetChildCtrl<engine::Slider>("TopBarTips/Slider_Top"));
    mVipContent = engine::Handle<engine::RectTransform>(GetChildCtrl("VipContent"));
    mContent = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("VipContent/ScrollRect/viewport/TxtVipDesc"));
    m_Scroll = engine::Handle<engine::ScrollRect>(GetChildCtrl<engine::ScrollRect>("VipContent/ScrollRect"));
    mTxtVipLevel = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("TopBarTips/TxtVipLevel"));
    mTxtTips = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("TopBarTips/TxtTips"));
    mTxtSchedule = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("TopBarTips/TxtSchedule"));
    mTxtBottmBar = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("BottomBarTips/TxtTips"));
}

void UIPVipIntroduction::OnShow() {
    UIPageCore::OnShow();
    // The selection comes first because the redraw reads mSelectedlevel; swapped, the page would
    // open on the grade browsed last time.
    ReflashSelectLevel();
    ReflashUIContent();
    StartRoutine(CorDelay());
}

engine::Routine UIPVipIntroduction::CorDelay() {
    // The privilege text is laid out during the first frame; its top is known only after it.
    co_await engine::WaitNextFrame{};
    // The scroll is looked up after the wait, so no raw pointer is carried across the frame.
    if (engine::ScrollRect* scroll = m_Scroll.Get()) {
        scroll->SetNormalizedPosition({1.0f, 1.0f});
        scroll->StopMovement();
    }
}

// This is the one place that writes the grade text, so browsing with the arrows leaves the
// player's own grade on display.
void UIPVipIntroduction::ReflashSelectLevel() {
    mSelectedlevel = LogicVIP::instance().getCurrentVipLevel();
    const int32_t grade = static_cast<int32_t>(mSelectedlevel);
    SetText(mTxtVipLevel.Get(), grade == 0 ? std::string() : std::to_string(grade));
}

void UIPVipIntroduction::ReflashUIContent() {
    // Without the privilege text the whole redraw is skipped, tips, buttons and progress included.
    if (!mContent.Get()) return;
    const PlayerArchiveInfo* info = PlayerArchiveMgr::instance().pPlayerArchiveInfo();
    // A missing archive counts as grade 0, so the tips fall back to the non-member view.
    const int32_t grade = info ? info->pVIPGrade() : 0;
    const int32_t needMoney = LogicVIP::instance().GetUpgradeNeedMoney();
    // The grade the progress runs towards: VIP_1 from grade 0, the next one in between (grade 2
    // aims at 3), VIP_4 at the top.
    EVipLevel target = EVipLevel::VIP_1;
    bool buttons = true;
    if (grade <= 0) {
        if (mImgLogo.Get()) {
            SetShown(mImgLogo.Get(), false);
            SetShown(mWeiJiHuo.Get(), true);
        }
        SetText(mTxtTips.Get(), MetaTips::Text("VIP.TopBar.Tips.Upgrade", {needMoney, 1}));
        SetText(mTxtBottmBar.Get(), MetaTips::Text("VIP.Bottom.Tips.NonMember"));
    } else if (grade >= LogicVIP::MAX_VIP_LV) {
        SetShown(mImgLogo.Get(), true);
        SetShown(mWeiJiHuo.Get(), false);
        SetText(mTxtTips.Get(), MetaTips::Text("VIP.TopBar.Tips.Top"));
        SetText(mTxtBottmBar.Get(), MetaTips::Text("VIP.Bottom.Tips.Top"));
        buttons = false;
        target = EVipLevel::VIP_4;
    } else {
        SetShown(mImgLogo.Get(), true);
        SetShown(mWeiJiHuo.Get(), false);
        SetText(mTxtTips.Get(), MetaTips::Text("VIP.TopBar.Tips.Upgrade", {needMoney, grade + 1}));
        SetText(mTxtBottmBar.Get(), MetaTips::Text("VIP.Bottom.Tips.Upgrade", {needMoney, grade + 1}));
        target = static_cast<EVipLevel>(grade + 1);
    }
    SetShown(mBtnBecomVip.Get(), buttons);
    SetShown(mBtnToMax.Get(), buttons);

    int32_t value = 0;
    int32_t maximum = 0;
    // Once this pack was bought the bar is drawn full against the sum for VIP_4, whatever the
    // purchase total says.
    if (LogicGiftSystem::instance().IsEverBuy(EGiftID::LvToMax_Vip)) {
        maximum = value = Hundreds(LogicVIP::getVipConsume(EVipLevel::VIP_4));
    } else {
        maximum = Hundreds(LogicVIP::getVipConsume(target));
        // Both numbers are rounded up to hundreds and the value is capped at the maximum. A total
        // of 250 against a need of 1000 gives 3/10; a total of 1250 would give 13 and is held at
        // 10/10.
        value = std::min(maximum, Hundreds(info ? info->pPurchaseAccCnt() : 0u));
    }
    SetText(mTxtSchedule.Get(), std::to_string(value) + "/" + std::to_string(maximum));
    if (engine::Slider* slider = mSlider_Top.Get()) {
        slider->SetMaxValue(static_cast<float>(maximum));
        slider->SetValue(static_cast<float>(value));
    }

    const int32_t selected = static_cast<int32_t>(mSelectedlevel);
    // Grades 0 and 1 both show the privileges of grade 1 without a left arrow. From 2 on the left
    // arrow appears, and at MAX_VIP_LV the right one goes.
    ShowPrivilegeDesc(selected < 2 ? 1 : selected);
    SetShown(mBtn_Left.Get(), selected > 1);
    SetShown(mBtn_Right.Get(), selected < LogicVIP::MAX_VIP_LV);
}

// The text key is built from the number, so grade 3 reads "VIP.Introduction.Grade.3"; a grade the
// arrows can reach needs its own entry.
void UIPVipIntroduction::ShowPrivilegeDesc(int level) {
    engine::Log::Info("vip page: privileges of grade " + std::to_string(level));
    SetText(mContent.Get(), MetaTips::Text("VIP.Introduction.Grade." + std::to_string(level)));
}

void UIPVipIntroduction::UIPointerClick(engine::PointerEventData&, engine::GameObject* clicked) {
    if (!clicked) return;
    int32_t selected = static_cast<int32_t>(mSelectedlevel);
    if (clicked == mBtn_back.Get()) {
        AnimationHide();
    } else if (clicked == mBtnBecomVip.Get()) {
        ShopPageServices::Current().ShowMoneyShoppingDiamondTab();
    } else if (clicked == mBtnToMax.Get()) {
        if (!LogicVIP::instance().UpgradeVipLevel_ToMax()) UISystem::pFloatTips().Show_GT(TO_MAX_FAILED_TIP);
    } else if (clicked == mBtn_Left.Get()) {
        // The step down ends at 1: from 2 it goes to 1, and from there it stays, since 0 would
        // show the same privileges.
        if (selected < 2) return;
        mSelectedlevel = static_cast<EVipLevel>(selected - 1);
        ReflashUIContent();
    } else if (clicked == mBtn_Right.Get()) {
        // A selection of 3 still moves to 4; from 4 on the click does nothing.
        if (selected > 3) return;
        // Grade 0 already shows the privileges of grade 1.
        mSelectedlevel = static_cast<EVipLevel>(selected == 0 ? 2 : selected + 1);
        ReflashUIContent();
    }
}

void UIPVipIntroduction::PlayVipContentTween() {
    engine::RectTransform* panel = mVipContent.Get();
    // The tween is looked up by its group name at each call, and a null panel or tween means
    // nothing is played.
    if (PlayTween* tween = panel ? PlayTween::GetPlayTween(panel->gameObject(), CONTENT_TWEEN) : nullptr) tween->Play(false);
}
