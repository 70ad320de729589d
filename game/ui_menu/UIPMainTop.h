#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/ISysMsgDlg.h"
#include "ui/UIPageCore.h"

/// The top bar of every menu screen: health vials, coins, diamonds and energy with their plus buttons, the
/// seconds to the next energy point, the return button and the mascot.
class UIPMainTop : public UIPageCore, public ISysMsgDlg {
public:
    /// The message ids of the bar's dialogs.
    enum MsgID : int32_t { BuyEnergy = 1 };
    static constexpr uint32_t DEFAULT_HPVIAL_ID = 50001;
    /// The energy the buy box is not offered at.
    static constexpr uint32_t ENERGY_ENOUGH = 999;
    static constexpr uint32_t ENERGY_PRICE_DIAMONDS = 10;
    /// The energy count's fixed denominator.
    static constexpr uint32_t ENERGY_SHOWN_MAX = 100;

    void RefreshUI_HpVialCnt();
    /// The balance in decimal; the tween flag has no effect.
    void RefreshUI_Coin(bool useTween = false);
    void RefreshUI_Diamond(bool useTween = false);
    void RefreshUI_Level(bool useTween = false);
    /// The energy count "/100".
    void RefreshUI_Energy();

    void UIPointerClick(engine::PointerEventData& eventData, engine::GameObject* clicked);
    /// The buy-energy box's buy buttons buy 100 energy; the box always closes.
    bool OnSysMsgDlg(UIPageCore* page, int32_t msgID, int32_t btnID, const std::any& userData) override;
    /// "AdClosed" with the music on lifts every sound block.
    void CallBackAd(const std::string& message);
    /// One default health vial for diamonds, with its tip and sound on success.
    void RequestBuyHpVial();

    engine::GameObject* pBtnReturn() const { return mBtnReturn.Get(); }
    engine::GameObject* pImgBear() const { return mImgBear.Get(); }
    engine::GameObject* pPanelEnergy() const { return mPanelEnergy.Get(); }
    engine::GameObject* pBtnPlusEnergy() const { return mBtnPlusEnergy.Get(); }
    engine::GameObject* pBtnPlusCoin() const { return mBtnPlusCoin.Get(); }
    engine::GameObject* pBtnPlusDiamond() const { return mBtnPlusDiamond.Get(); }
    engine::GameObject* pBtnPlusHPVial() const { return mBtnPlusHPVial.Get(); }

protected:
    void OnCreateChild() override;
    void OnShow() override;
    void OnTick(float deltaTime) override;

private:
    void ClickEnergy();

    engine::Handle<engine::GameObject> mPanelHPVial, mPanelCoin, mPanelDiamond, mPanelEnergy;
    engine::Handle<engine::GameObject> mBtnReturn, mBtnPlusHPVial, mBtnPlusCoin, mBtnPlusDiamond, mBtnPlusEnergy;
    engine::Handle<engine::GameObject> mImgBear;
    engine::Handle<engine::Slider> mSliderHPVial;
    engine::Handle<engine::Image> mIconHPVial;
    engine::Handle<engine::Text> mTextHPVial, mTxtCoin, mTxtDiamond, mTxtEnergy, mTxtEnergyTi;
};
