#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "race/EComboAction.h"
#include "race/IRaceMenu.h"
#include "ui/UIPageCore.h"

/// The head-up display of every race: counters, progress flags, the duel distance, the four power-up
/// buttons with their owned counts, the prop-box item, pause, the control-mode switch and the touch
/// zones; and the short-lived signs: rank badge, HP bars, pet bubble, pick-up and use tips, defence
/// mark, wrong-way flag, last-lap banner, elimination tips and the shield button's alert. It holds no
/// race rules: the race pushes every number in through IRaceMenu, the buttons call the race logic and
/// the archive. The race state creates it on entry (it then stands in LogicGame::mUIPage) and deletes it
/// on exit.
class UIPRaceMenu : public UIPageCore, public IRaceMenu {
public:
    static constexpr const char* HP_TIPS_TEMPLATE = "UICell/HpTips";
    static constexpr const char* ENEMY_HP_TIPS_TEMPLATE = "UICell/EnemyHpTips";
    /// Touch steering: units per second while a zone is held, and the limit either way.
    static constexpr float TOUCH_AXIS_SPEED = 4.5f;
    static constexpr float TOUCH_AXIS_MAX = 1.1f;
    /// Seconds the invisibility power-up lasts.
    static constexpr float INVISIBLE_SECONDS = 8.0f;

    // Counters (IRaceMenu).
    void RefreshSpeedUI(int32_t speed) override;
    void RefreshCoinUI(int32_t coin) override;
    void RefreshTimeUI(float t) override;
    void RefreshLapTimeUI(float t) override;
    void RefreshRankingUI(int32_t topPos, int32_t allCnt) override;
    void RefreshLapCntUI(int32_t lap) override;
    void SetLapTotalCntAndUI(int32_t totalLap, ERaceMode raceMode) override;
    void RefreshLimitTimeUI(float t) override;
    void RefreshRaceProgress(float host, float ai1, float ai2, float ai3, float ai4, float ai5) override;
    void RefreshRaceProgress(float host, float ai1) override;
    void RefreshRaceProgress(float host) override;
    void RefreshDisFromMatchUI(float dis) override;
    void setmxtEndlessScore(uint32_t totalScore) override;
    void RefreshPropUI() override;
    void RefreshPropCnt() override;
    void ChangeCtrMode(int32_t mode) override;
    void HideRaceMenu() override { Hide(); }

    // Tips, banners and HP bars (IRaceMenu; UIPRaceMenuTips.cpp).
    void ShowRankTip(int32_t rank) override;
    void initHpTips() override;
    void initEnemyHpTips(int32_t rank) override;
    uint32_t pEHpTipsCnt() const override { return mEHpTipsCnt; }
    void pEHpTipsCnt(uint32_t count) override { mEHpTipsCnt = count; }
    void UpdateHpTipsPos(float dt) override;
    void UpdateEnemyHpTipsPos(int32_t rank, NPC* racer, float dt) override;
    /// Hides the bar of that AI number; nothing calls it.
    void HideEnemyHpTips(int32_t rank, NPC* racer) override;
    void ShowPetSkillTip(engine::Transform* pet, const std::string& text) override;
    /// Shows nothing for a name outside the six pick-ups.
    void ShowGetPropTips(const std::string& itemName, uint32_t getCnt) override;
    void ShowUsePropTips(uint32_t propId) override;
    void ShowDefenseTip() override;
    void ShowWrongSideFlag() override;
    void HideWrongSideFlag() override;
    void ShowLastRoundTips() override;
    void ShowNextTaoTai(int32_t type, int32_t num, int32_t rank) override;
    void PlayHundunBtnTipAnim() override;
    void StopHundunBtnTipAnim() override;
    /// The page's per-frame tip steps, on unscaled time while the race runs.
    void UpdatePetSkillTip(float dt);
    void UpdatePropTips(float dt);
    void UpdateDefenseTips(float dt);

    // Layout by race mode.
    /// The progress panel with AI flags 1 to aiCnt (a negative count shows all five).
    void ShowRaceProgress(int32_t aiCnt);
    void HideRaceProgress();
    void ShowRaceTime();
    void HideRaceTime();
    void ShowDisFromMatch();
    void HideDisFromMatch();
    /// Use the prop-box item: its power-up and combo; the power-up's item id, 0 for none.
    uint32_t UsePropBoxItem();

    // Input.
    void UIPointerClick(engine::PointerEventData& eventData, engine::GameObject* clicked);
    void UIPointerDown(engine::PointerEventData& eventData, engine::GameObject* touched);
    void UIPointerUp(engine::PointerEventData& eventData, engine::GameObject* touched);

    engine::Image* pImgCtrMode() const { return mImgCtrMode.Get(); }
    void pImgCtrMode(engine::Image* image) { mImgCtrMode = engine::Handle<engine::Image>(image); }
    engine::GameObject* pBtnN2o() const { return mBtnN2o.Get(); }
    void pBtnN2o(engine::GameObject* button) { mBtnN2o = engine::Handle<engine::GameObject>(button); }
    engine::GameObject* pBtnMafengwo() const { return mBtnMafengwo.Get(); }
    void pBtnMafengwo(engine::GameObject* button) { mBtnMafengwo = engine::Handle<engine::GameObject>(button); }
    engine::GameObject* pBtnYinshen() const { return mBtnYinshen.Get(); }
    void pBtnYinshen(engine::GameObject* button) { mBtnYinshen = engine::Handle<engine::GameObject>(button); }
    engine::GameObject* pBtnHudun() const { return mBtnHudun.Get(); }
    void pBtnHudun(engine::GameObject* button) { mBtnHudun = engine::Handle<engine::GameObject>(button); }
    engine::Image* pPropItem() const { return mPropItem.Get(); }
    void pPropItem(engine::Image* image) { mPropItem = engine::Handle<engine::Image>(image); }
    engine::GameObject* pBtnPause() const { return mBtnPause.Get(); }
    engine::GameObject* pImgLTouch() const { return mImgLTouch.Get(); }
    engine::GameObject* pImgRTouch() const { return mImgRTouch.Get(); }

    // State, read by tests.
    bool pLDown() const { return mLDown; }
    bool pRDown() const { return mRDown; }
    float pTempAxisH() const { return mTempAxisH; }
    const std::string& pTotalLapCntStr() const { return mTotalLapCntStr; }
    bool pIsJLDSTxtColorRed() const { return mIsJLDSTxtColorRed; }
    int32_t pCurRankTip() const { return mCurRank; }
    int32_t pLastShowRank() const { return mLastShowRank; }
    uint32_t pRankBlockId() const { return mBlockId; }
    int32_t pProDaoshuTi() const { return mProDaoshuTi; }
    bool pWrongSideFlagShowing() const { return mWrongSideFlagShowing; }
    /// The player's HP bar and the enemy bar of that AI number (none before they are made).
    engine::RectTransform* HpTip() const { return mHpTip.Get(); }
    engine::RectTransform* EnemyHpTip(int32_t rank);

protected:
    void OnCreateChild() override;
    void OnShow() override;
    void OnTick(float deltaTime) override;
    void OnComponentDestroy() override;

private:
    void BindTipControls();
    void OnRankDelayFinish();
    engine::Routine HideRankTipLater();
    engine::Routine HideLastRoundLater();
    /// Spend one of the prop, run its power-up, show the new count, report the combo and show the tip.
    void UsePowerUp(uint32_t propId, engine::Text* countText, EComboAction combo);
    void PlaceFlag(engine::Image* flag, float value);
    /// The point in the rect's space of a world point, through the race camera and the UI camera; false
    /// without a race camera or behind it.
    bool WorldToLocal(engine::RectTransform* space, engine::Vector3 world, engine::Vector2& local);
    /// Move the rect toward the world point by the fraction (1 puts it there).
    void Follow(engine::RectTransform* rect, engine::Vector3 world, float fraction);
    /// The Chinese picture of a pair in Simplified Chinese, else the English one.
    std::string ByLanguage(const std::string& chs, const std::string& eng);
    static void SetActive(engine::Component* control, bool active);
    static void SetActive(engine::GameObject* object, bool active);

    /// This page as the race's HUD: shared with a no-op deleter, so LogicGame's reference expires with it.
    std::shared_ptr<IRaceMenu> mSelf;

    // Controls.
    engine::Handle<engine::Image> mImgLTip, mImgRTip;
    engine::Handle<engine::GameObject> mImgLTouch, mImgRTouch;
    engine::Handle<engine::Image> mImgCtrMode;
    engine::Handle<engine::GameObject> mBtnN2o, mBtnMafengwo, mBtnYinshen, mBtnHudun, mBtnPause;
    engine::Handle<engine::Text> mNo2Cnt, mMafengwoCnt, mYinshenCnt, mHudunCnt;
    engine::Handle<engine::Image> mPropItem;
    engine::Handle<engine::RectTransform> mEndlessScoreCtrl;
    engine::Handle<engine::Text> mTxtEndlessScore, mTxtCoin, mTxtSpeed;
    engine::Handle<engine::RectTransform> mTimeUnit;
    engine::Handle<engine::Text> mTxtLapTime, mTxtRaceMode;
    engine::Handle<engine::RectTransform> mCtrRaceProgress;
    engine::Handle<engine::Image> mImgTimeBg;
    engine::Handle<engine::Text> mTxtTime;
    engine::Handle<engine::Image> mHostFlag, mAIFlag1, mAIFlag2, mAIFlag3, mAIFlag4, mAIFlag5;
    engine::Handle<engine::Text> mTxtLimitTime, mTxtLimitTimeTaotaisai, mTxtRanking, mTxtLap;
    engine::Handle<engine::Image> mImgJLDS;
    engine::Handle<engine::Text> mTxtJLDS;

    // Tip controls.
    engine::Handle<engine::RectTransform> mHpTip_BG;
    engine::Handle<engine::Image> mImgRankTip, mImgPetSkillTip;
    engine::Handle<engine::Text> mTxtPetSkillTip;
    engine::Handle<engine::RectTransform> mGetPropTipsCtrl;
    engine::Handle<engine::Image> mGetPropTipsImg;
    engine::Handle<engine::Text> mGetPropTipsTxt;
    engine::Handle<engine::RectTransform> mUsePropTipsCtrl;
    engine::Handle<engine::Image> mUsePropTipsImg;
    engine::Handle<engine::RectTransform> mDefenseImg;
    engine::Handle<engine::Image> mImgWrongSide, mImgLastRound;
    engine::Handle<engine::RectTransform> CtrlTaotaiTips;
    engine::Handle<engine::Image> mImgTaotaiTips, mImgTaotaiRank;

    // HP bars.
    engine::Handle<engine::GameObject> mHpTipsGo;
    engine::Handle<engine::RectTransform> mHpTip;
    engine::Handle<engine::Slider> mHpSlider;
    engine::Handle<engine::RectTransform> mEHpTip;
    engine::Handle<engine::Slider> mEHpSlider;
    uint32_t mEHpTipsCnt = 0;

    // Controls state.
    bool mLDown = false;
    bool mRDown = false;
    float mTempAxisH = 0.0f;
    std::string mTotalLapCntStr;
    bool mIsJLDSTxtColorRed = true;

    // Tips state.
    int32_t mCurRank = 0;
    int32_t mLastShowRank = 0;
    uint32_t mBlockId = 0;
    engine::RoutineHandle mRankTipHide = 0;
    engine::Handle<engine::Transform> mPetTrans;
    float mPetSkillTipShowTime = 0.0f;
    float mGetPropTipShowTime = 0.0f;
    bool mWrongSideFlagShowing = false;
    int32_t mProDaoshuTi = 0;
};
