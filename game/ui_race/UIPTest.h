#pragma once

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "race/ITuningPage.h"
#include "ui/UIPageCore.h"

/// The race-feel tuning page: fourteen sliders for the camera, the player's steering and speeds and four
/// race constants, and buttons for the engines, the traffic limit, a spin-out and the camera's
/// keep-parameters switch. Nothing opens it; the camera reads the switch of its live instance.
class UIPTest : public UIPageCore, public ITuningPage {
public:
    static constexpr int32_t SLIDER_CNT = 14;
    static constexpr const char* TEXT_KEEP = "Tuning.KeepCamera";
    static constexpr const char* TEXT_CHANGE = "Tuning.ChangeCamera";

    bool pNotChangeParam() const override { return mNotChangeParam; }

    void UIPointerClick(engine::PointerEventData& eventData, engine::GameObject* clicked);
    /// A drag or a click on a slider: its value from its position, into its text and its target.
    void UIPointerDrag(engine::PointerEventData& eventData, engine::GameObject* dragged);

    /// Slider n (1 to 14) and its value text.
    engine::Slider* pSlider(int32_t n) const { return mSliders[static_cast<size_t>(n - 1)].Get(); }
    engine::Text* pSliderText(int32_t n) const { return mTxtSliderVals[static_cast<size_t>(n - 1)].Get(); }
    engine::GameObject* pBtnClose() const { return mBtnClose.Get(); }
    engine::GameObject* pBtnStop() const { return mBtnStop.Get(); }
    engine::GameObject* pBtnMove() const { return mBtnMove.Get(); }
    engine::GameObject* pBtnNoChange() const { return mBtnNoChange.Get(); }
    engine::GameObject* pBtnAddPmc() const { return mBtnAddPmc.Get(); }
    engine::GameObject* pBtnReducePmc() const { return mBtnReducePmc.Get(); }
    engine::GameObject* pBtnBeAttacked() const { return mBtnBeAttacked.Get(); }

    /// The value slider n stands for at position v (0 to 1, clamped).
    static float SliderValue(int32_t n, float v);
    /// The position of value on slider n, clamped to 0..1.
    static float SliderPosition(int32_t n, float value);

protected:
    void OnCreateChild() override;
    void OnShow() override;

private:
    /// Put slider n at value and write it into its text.
    void ShowSlider(int32_t n, float value);
    void WriteSliderText(int32_t n, float value);
    /// Hand slider n's value to what it tunes.
    static void Apply(int32_t n, float value);
    void RefreshKeepText();

    engine::Handle<engine::GameObject> mBtnClose, mBtnStop, mBtnMove, mBtnNoChange, mBtnAddPmc, mBtnReducePmc,
        mBtnBeAttacked;
    std::array<engine::Handle<engine::Slider>, SLIDER_CNT> mSliders;
    std::array<engine::Handle<engine::Text>, SLIDER_CNT> mTxtSliderVals;
    bool mNotChangeParam = false;
};
