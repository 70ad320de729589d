#pragma once

#include <any>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "ui/EAdRes.h"
#include "ui/ISysMsgDlg.h"
#include "ui/UIPageCore.h"

/// The race-prop pack offered over a paused race: bought with diamonds, or paid by a video whose diamonds
/// go straight into the pack. It is deleted whenever it hides, so every opening brings its video back.
class UIPGiftProp : public UIPageCore, public ISysMsgDlg {
public:
    bool OnSysMsgDlg(UIPageCore* page, int32_t msgID, int32_t btnID, const std::any& userData) override;
    void UIPointerClick(engine::PointerEventData& eventData, engine::GameObject* clicked);
    /// The close's finish action: a race goes on.
    void Callback_HidePage(UIComponent* page);

protected:
    void OnShow() override;
    void OnHide() override;
    void OnCreateChild() override;

private:
    void OnAdVideo(EAdRes result, float timeScale);

    engine::Handle<engine::GameObject> mBtnClose, mBtnBuy, mBtnCS, m_BtnAd;
    engine::Handle<engine::Text> mGiftTitle, mGift_1_Desc, mGift_2_Desc, mGift_3_Desc, mGift_4_Desc, mTxt_FeeTips;
};
