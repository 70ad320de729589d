#pragma once

#include <any>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/ISysMsgDlg.h"
#include "ui_shop/UIPOfferCountDown.h"

/// The one-time first-revive pack over a paused race: bought, it revives the racer; its countdown's end
/// loses the race.
class UIPGiftFirstRevive : public UIPOfferCountDown, public ISysMsgDlg {
public:
    bool OnSysMsgDlg(UIPageCore* page, int32_t msgID, int32_t btnID, const std::any& userData) override;
    void UIPointerClick(engine::PointerEventData& eventData, engine::GameObject* clicked);
    /// The close's finish action: the pack not bought ends the race.
    void Callback_HidePage(UIComponent* page);
    /// The countdown's end: the race is lost.
    void OnCountDownFinished(UITweenerBase* tween) override;
    /// Resume a race and end it as lost.
    void FailRevive();


protected:
    void OnShow() override;
    void OnHide() override;
    void OnCreateChild() override;

private:
    engine::Handle<engine::GameObject> mBtnClose, mBtnBuy, mBtnCS;
    engine::Handle<engine::Text> mGift_2_Desc, mGift_3_Desc, mGift_4_Desc, mTxt_FeeTips;
    engine::Handle<engine::Slider> mSlider;
};
