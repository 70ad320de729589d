#pragma once

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/EAdRes.h"
#include "ui/UIPageCore.h"
#include "ui_menu/UIOnlineGift.h"
#include "ui_menu/UIRedPointButton.h"

class PlayTween;
class UITweenerBase;

/// The main menu's column of secondary buttons: the packs, customer service, the online gift and the ad
/// gift (a rewarded video for 5 diamonds, 15 a day with a 5-second wait) on top, and below an expandable
/// panel of the sign-in, task, notice, achievement, activity, settings, VIP, lucky-chest and shop buttons
/// with their badges; a red point on the plus button while the panel is closed and a badge inside is lit.
class UIPMainShortcut : public UIPageCore {
public:
    static constexpr uint32_t NEW_PLAYER_PACK = 10010;
    static constexpr int32_t AD_GIFT_PLAYS = 15;
    static constexpr float AD_GIFT_WAIT_SECONDS = 5.0f;
    static constexpr uint32_t AD_GIFT_DIAMONDS = 5;
    static constexpr const char* OPEN_TWEEN = "Open";

    /// The new-player pack's button goes once the pack was bought; with both pack buttons gone the
    /// customer-service button takes their height.
    void RefreshUI_GiftBtn();

    // The badges, each also called from outside on the live page.
    void RefreshUI_RedPoint_Activity();
    void RefreshUI_RedPoint_DialyTask();
    void RefreshUI_RedPoint_Achievement();
    void RefreshUI_RedPoint_SignIn();
    void RefreshUI_RedPoint_Chest();
    /// The notice badge, the five above and the plus red point.
    void RefreshUI_AllButtonRedPoint();
    /// The plus red point: panel collapsed and a task, sign-in, achievement, chest or activity badge lit.
    void RefreshUI_RedPoint();

    // The panel.
    void ShowShortcut();
    void HideShortcut();
    void ShowShortcutWithAnimation();
    void HideShortcutWithAnimation();
    /// The collapse animation ended: collapse unless the panel was expanded again meanwhile.
    void FinishAnimation(UITweenerBase* tween);
    PlayTween* GetOpenShortcutPlayTween() const;
    void ResetAnimation();
    bool IsShowShortcut() const { return mShowShortcut; }
    void Atom_SetShowShortcut(bool show) { mShowShortcut = show; }

    void UIPointerClick(engine::PointerEventData& eventData, engine::GameObject* clicked);
    /// A rewarded video's result: a success costs one play, starts the wait, grants the diamonds with the
    /// play in one save and shows them.
    void OnAdResult(EAdRes result);
    /// The ad reward popup closed: the diamonds, unless already granted.
    void Callback_AdReward(UIPageCore* page);

    /// The wait mask shown or hidden by its time.
    void RefleshAdBtnStatus();
    void SetADBtnCDTime(float seconds);
    /// The horizontal row as wide as its active children's preferred widths.
    void RefreshHorizontalSize();
    /// "AdClosed" with the music on lifts every sound block.
    void CallBackAd(const std::string& message);
    /// Paused and resumed: the online gift and the ad wait take off the seconds that passed.
    void OnAppPause(bool paused);

    UIOnlineGift& pOnlineGift() { return mOnlineGift; }
    engine::GameObject* pBtnAD() const { return mBtnAD.Get(); }
    engine::GameObject* pBtnPlus() const { return mBtnPlus.Get(); }
    engine::GameObject* pImgPlusRedPoint() const { return mImgPlusRedPoint.Get(); }
    std::string pAdText() const;
    bool pRedPointShow_SignIn() const { return mRedPointShow_SignIn; }
    bool pRedPointShow_DailyTask() const { return mRedPointShow_DailyTask; }

protected:
    void OnCreateChild() override;
    void OnShow() override;
    void OnTick(float deltaTime) override;

private:
    void PressAd();
    void TickAdCountdown(float deltaTime);
    void TickMask(float deltaTime);
    void SetAdText(const std::string& text);
    /// A badge lit with the count when above 0, else hidden; whether it is lit.
    static bool ShowCount(UIRedPointButton* badge, uint32_t count);

    engine::Handle<engine::GameObject> mBtnAD, mBtnCS, mBtnGift, mBtnGift2, mBtnPlus, mImgPlusRedPoint;
    engine::Handle<engine::Text> mTxtTimeToClickAd, mTxtADBtnMask, mGift_1_Name, mGift_2_Name;
    engine::Handle<engine::Image> mImgADBtnMask;
    engine::Handle<engine::GameObject> mCtrShotcut, mCtrlVertical, mCtrlHorizontal;
    engine::Handle<UIRedPointButton> mBtnSignIn, mBtnTask, mBtnNotice, mBtnAchievement, mBtnActivity, mBtnLuckyChest;
    engine::Handle<engine::GameObject> mBtnExchange, mBtnSetting, mBtnVIP, mBtnShop;
    UIOnlineGift mOnlineGift;

    bool mShowShortcut = true;
    bool mRedPointShow_SignIn = false, mRedPointShow_DailyTask = false, mRedPointShow_Achievement = false;
    bool mRedPointShow_Chest = false, mRedPointShow_Activity = false;
    bool mIsAleadyShow_Notice = false;
    bool mIsGetAdReward = false;
    int32_t mShowTimeClickAd = 0;
    bool mBeginUpdateAdGift = false;
    float mADBtnMaskTime = 0.0f;
    bool mPaused = false;
    uint32_t mPauseClock = 0;
    float mPauseAdWait = 0.0f;
};
