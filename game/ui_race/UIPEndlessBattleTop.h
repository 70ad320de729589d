#pragma once

#include <any>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "race/IEndlessBattleTop.h"
#include "ui/ISysMsgDlg.h"
#include "ui/UIPageCore.h"

/// The battle HUD of the wave form of the endless mode: HP bar, coin and kill counters, score, wave count
/// and the wave progress with its flags. Nothing creates it; it is complete for the wave mode.
class UIPEndlessBattleTop : public UIPageCore, public IEndlessBattleTop, public ISysMsgDlg {
public:
    static constexpr const char* WAVE_FLAG_TEMPLATE = "QyxUI/Page/UIPMonstersTips/MWaveFlag";
    static constexpr int32_t MSG_RELIVE = 1;
    static constexpr uint32_t RELIVE_PRICE = 10;

    /// The HP bar from 0 to MaxHp at CurHp, and its text.
    void InitHp(float CurHp, uint32_t MaxHp);
    /// Add deHp, clamped to 0..MaxHp; the text shows the whole part.
    void UpdateHp(float deHp, uint32_t MaxHp);
    /// A new wave flag at now / total of the progress width (nothing for total 0 or less).
    void SetMWaveFlag(int32_t now, int32_t total);
    /// The wave marker and the progress at min(now, total) / total (nothing for total 0 or less).
    void RefreshMonsterWaveFlag(int32_t now, int32_t total);
    // Refreshers the wave mode calls; they show nothing new.
    void RefreshUIScore() {}
    void RefreshUIWave() {}
    void RefreshCoinAndKillUI() {}
    void PauseEndlessBattle() override {}
    /// The HP vial offer: 10 diamonds for one vial.
    void ShowReLive();
    bool OnSysMsgDlg(UIPageCore* page, int32_t msgID, int32_t btnID, const std::any& userData) override;
    /// The HP panel, return and plus buttons route here; none of them does anything.
    void UIPointerClick(engine::PointerEventData&, engine::GameObject*) {}

    engine::GameObject* pBtnReturn() const { return mBtnReturn.Get(); }
    engine::Image* GetGasIcon() const { return mIconGas.Get(); }
    engine::Slider* pSliderGas() const { return mSliderGas.Get(); }
    engine::Text* pTextGas() const { return mTextGas.Get(); }
    engine::Slider* pSliderProgress() const { return mSliderProgress.Get(); }
    engine::Image* pImgMonsterWave() const { return mImgMonsterWave.Get(); }
    float pMaxWaveWidth() const { return mMaxWaveWidth; }
    int32_t pTotalWave() const { return mTotalWave; }
    float pCurHp() const { return mCurHp; }
    uint32_t pMaxHp() const { return mMaxHp; }

protected:
    void OnCreateChild() override;
    void OnShow() override;

private:
    engine::Handle<engine::GameObject> mBtnPlusGas, mBtnReturn;
    engine::Handle<engine::Slider> mSliderGas;
    engine::Handle<engine::Image> mIconGas;
    engine::Handle<engine::Text> mTextGas, mTxtCoin, mTxtKill, mTxtScore, mTxtWaveCnt;
    engine::Handle<engine::Slider> mSliderProgress;
    engine::Handle<engine::Image> mImgMonsterWave;
    /// The width of the wave marker's parent, taken at creation.
    float mMaxWaveWidth = 0.0f;
    /// Wave flags made so far.
    int32_t mTotalWave = 0;
    engine::Handle<engine::RectTransform> mPanelGas;
    float mCurHp = 100.0f;
    uint32_t mMaxHp = 100;
};
