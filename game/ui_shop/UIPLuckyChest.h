#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UIPageCore.h"

/// The lucky chest's prize wheel: the player's diamonds, coins and chests, the coin cost of a turn and the
/// eight prizes (seven on the wheel, the big one in the notice panel beside it). The start button asks
/// LogicLuckyChest for a turn; once it is paid (prize included) the wheel spins onto the drawn sector, and
/// its stop shows the reward popup.
class UIPLuckyChest : public UIPageCore {
public:
    static constexpr const char* PAGE_NAME = "UIPLuckyChest";
    /// The fixed length of one spin step in seconds; every frame takes one step whatever its length.
    static constexpr float REAL_DELTA_TIME = 0.02857f;
    /// The planning gives up after this many replays and keeps the last.
    static constexpr int32_t MAX_TUNING_RUNS = 10000;
    /// The icon path that is shown with the "redcar" sprite.
    static constexpr const char* RED_CAR_ICON = "Icon_10008";

    /// Redraws the balances, the cost and the prize list, and the result page's chest count.
    void RefreshUI();
    /// Plans a spin that ends on the drawn sector (LogicLuckyChest's angle plus up to 20 degrees either way).
    void RotateGO();
    /// Plans a spin that rests at target degrees, for a nominal duration in seconds; the number of steps.
    int32_t PlanSpin(float target, float duration);
    /// The two buttons.
    void UIPointerClick(engine::PointerEventData& eventData, engine::GameObject* clicked);

    /// One step of the spin: the angle (0 to 360) moves by the speed over a step, then the speed drops by
    /// the deceleration in force.
    void Step(float& angle, float& speed) const;
    /// Where a whole spin from 0 with that start speed rests, and its number of steps.
    float Replay(float speed, int32_t* steps = nullptr) const;

    /// The wheel spins while its speed is above 0.
    bool pIsSpinning() const { return mRotateSpeed > 0.0f; }
    /// The wheel's angle in degrees (0 to 360).
    float pAngle() const { return mAngle; }
    /// The planned spin's target angle and its number of steps.
    float pTarget() const { return mTarget; }
    int32_t pPlannedSteps() const { return mPlannedSteps; }

    /// Degrees per second; deceleration in degrees per second squared; the planned angle; one step's seconds.
    float mRotateSpeed = 0.0f;
    float mRotateSpeedDown = 50.0f;
    float mTotalAngle = 0.0f;
    float mRealDeltaTime = REAL_DELTA_TIME;

    engine::GameObject* pBtnClose() const { return mBtnClose.Get(); }
    engine::GameObject* pBtnGo() const { return mBtnGo.Get(); }
    engine::RectTransform* pImgItemsCircle() const { return mImgItemsCircle.Get(); }
    engine::Text* pTxtDiamond() const { return mTxtDiamond.Get(); }
    engine::Text* pTxtCoin() const { return mTxtCoin.Get(); }
    engine::Text* pTxtChest() const { return mTxtChest.Get(); }
    engine::Text* pTxtCostCoin() const { return mTxtCostCoin.Get(); }
    const std::vector<engine::Handle<engine::Image>>& pImgItemsIcon() const { return mImgItemsIcon; }
    const std::vector<engine::Handle<engine::Text>>& pTxtItemsCnt() const { return mTxtItemsCnt; }
    engine::GameObject* pNoticePanel() const { return mNoticePanel.Get(); }

protected:
    void OnCreateChild() override;
    void OnShow() override;
    void OnHide() override;
    void OnTick(float deltaTime) override;

private:
    /// The wheel's z rotation from the angle.
    void ApplyAngle();
    /// The spin ended: the popup, then the wallets.
    void OnSpinEnd();
    /// A balance as shown: while the wheel spins, the prize it carries is not counted yet.
    uint32_t Shown(uint32_t itemId, uint32_t count) const;

    engine::Handle<engine::GameObject> mBtnClose, mBtnGo, mNoticePanel;
    engine::Handle<engine::RectTransform> mImgItemsCircle;
    engine::Handle<engine::Text> mTxtDiamond, mTxtCoin, mTxtChest, mTxtCostCoin;
    std::vector<engine::Handle<engine::Image>> mImgItemsIcon;
    std::vector<engine::Handle<engine::Text>> mTxtItemsCnt;
    /// The wheel's angle, stepped exactly as the planning replayed it.
    float mAngle = 0.0f;
    float mTarget = 0.0f;
    int32_t mPlannedSteps = 0;
};
