#pragma once

#include <any>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "meta/EFeeResultCode.h"
#include "ui/EAdRes.h"
#include "ui/ISysMsgDlg.h"
#include "ui_shop/UIPOfferCountDown.h"

/// The revive offer of a paused race: a countdown that ends the race as lost, a diamond revive whose
/// price grows with each revive, and a free revive by video on the first death only.
class UIPGiftRevive : public UIPOfferCountDown, public ISysMsgDlg {
public:
    static constexpr const char* FIRST_PRICE_TEXT = "20";
    static constexpr const char* SECOND_PRICE_TEXT = "40";

    bool OnSysMsgDlg(UIPageCore* page, int32_t msgID, int32_t btnID, const std::any& userData) override;
    void UIPointerClick(engine::PointerEventData& eventData, engine::GameObject* clicked);
    /// The close's finish action: the pack not bought ends the race.
    void Callback_HidePage(UIComponent* page);
    /// The countdown's end: the race is lost.
    void OnCountDownFinished(UITweenerBase* tween) override;
    /// The recharge prompt closed, whatever its answer: the countdown runs again from its beginning.
    bool OnReChargeDlgHide(EFeeResultCode code, const std::any& userData);


protected:
    void OnShow() override;
    void OnHide() override;
    void OnCreateChild() override;

private:
    /// A revive paid or watched: the race goes on.
    void ReviveAndHide();
    void OnFreeVideo(EAdRes result);

    engine::Handle<engine::GameObject> mBtnClose, mBtnBuy, mBtnFree, mBtnCS;
    engine::Handle<engine::Text> mTxtDiamonPrice, mGift_2_Desc, mGift_3_Desc, mGift_4_Desc, mTxt_FeeTips;
    engine::Handle<engine::Slider> mSlider;
    engine::Handle<engine::RectTransform> mPosLeft, mPosMiddle;
};
