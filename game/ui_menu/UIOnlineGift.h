#pragma once

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UIComponent;

/// The online-time gift on a page (the shortcut column under "Gift/", the mission map under
/// "BottomBarMain/"): a button counting down to the current step of the award chain, then takeable; a tap
/// grants the step and starts the next one, or shows what comes next for five seconds. Both pages share the
/// countdown in LogicMainMenu and the step in the save archive.
class UIOnlineGift {
public:
    /// The bool switch of the online gift.
    static constexpr int32_t SHOW_ONLINE_REDBAG = 9;
    /// The last step ever walked.
    static constexpr int32_t MAX_STEP = 18;
    static constexpr float TIP_SECONDS = 5.0f;

    /// Find the button and the tip under the page's prefix and hide them; the page routes the button's
    /// clicks to its own handler, which hands them to HandleClick.
    void Bind(UIComponent* page, const std::string& prefix);
    /// On every show of the page: start the chain when it has not started, then show the button for the
    /// current step with the time left by the wall clock; the tip hidden.
    void InitOnlineGift();
    /// The page's tick: the countdown (only while the page is active) and the tip's time.
    void UpdateOnlineGift(float deltaTime);
    /// A click on the page: whether it was the gift button (granted, or the tip shown).
    bool HandleClick(engine::GameObject* clicked);
    /// Paused: remember the clock and the countdown; resumed: take off the seconds that passed.
    void OnAppPause(bool paused);

    engine::GameObject* pBtnOnlineGift() const { return mBtnOnlineGift.Get(); }
    engine::GameObject* pNextRewardTip() const { return mNextRewardTip.Get(); }
    float pTipShowTime() const { return mOnlineGiftTipShowTime; }

private:
    /// The step's item, count and wait; false past the chain.
    static bool StepOf(int32_t step, uint32_t& itemId, int32_t& count, int32_t& wait);
    /// A next time more than the step's wait ahead (a clock set back) comes to now plus that wait, stored.
    static void BringNextTimeNear(uint32_t now);
    void MarkTakeable();
    void ShowTip();
    void Claim(uint32_t now);
    void SetShown(engine::GameObject* go, bool shown);

    engine::Handle<engine::GameObject> mPage;
    engine::Handle<engine::GameObject> mBtnOnlineGift, mImgTxt, mImgNGet, mNextRewardTip;
    engine::Handle<engine::Text> mOnlineGift_Text, mOnlineGiftRewardText, mOnlineGiftTips1, mOnlineGiftTips2;
    engine::Handle<engine::Image> mOnlineGiftRewardIcon;
    float mOnlineGiftTipShowTime = 0.0f;
    bool mPaused = false;
    uint32_t mPauseClock = 0;
    float mPauseRemain = 0.0f;
};
