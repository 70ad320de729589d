#pragma once

#include <any>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "foundation/EPayType.h"
#include "meta/EFeePointID.h"
#include "meta/LogicCurrencySystem.h"
#include "ui/EAdRes.h"
#include "ui/EBuyTargetType.h"
#include "ui/UIPageCore.h"

/// The prompt of a price the player cannot pay: what was short, the diamond pack that covers it and, for
/// common and buy-item shortfalls in diamonds, a video worth 5 diamonds. Its caller learns how it closed.
class UIPReChargePrompt : public UIPageCore {
public:
    static constexpr const char* PAGE_NAME = "UIPReChargePrompt";

    /// Fill the prompt for the target and show it; none when the page cannot be created.
    static UIPReChargePrompt* Show_RC(EBuyTargetType target, LogicCurrencySystem::Dele_ReChargeDlgHide callback,
                                      uint32_t itemId, EPayType payType, uint32_t itemPrice, EFeePointID fee,
                                      std::any userData);

    // The fills by target; an unsupported pay type changes nothing.
    void InitBeforeCommShow(LogicCurrencySystem::Dele_ReChargeDlgHide callback, EPayType payType, EFeePointID fee,
                            std::any userData);
    void InitBeforeBuyItemShow(LogicCurrencySystem::Dele_ReChargeDlgHide callback, uint32_t itemId, EPayType payType,
                               uint32_t itemPrice, EFeePointID fee, std::any userData);
    void InitBeforeUpgradeShow(LogicCurrencySystem::Dele_ReChargeDlgHide callback, EPayType payType, uint32_t itemPrice,
                               EFeePointID fee, std::any userData);
    void InitBeforeChestShow(LogicCurrencySystem::Dele_ReChargeDlgHide callback, EPayType payType, uint32_t itemPrice,
                             EFeePointID fee, std::any userData);

    /// The one click handler of the close, buy and video buttons; ignored while the prompt is hidden.
    void UIPointerClick(engine::PointerEventData& eventData, engine::GameObject* clicked);

    EFeePointID pFeeID() const { return mFeeID; }

protected:
    void OnShow() override;
    void OnHide() override;
    void OnCreateChild() override;

private:
    /// The common part of every fill: false (nothing changed) for an unsupported pay type.
    bool BeginFill(LogicCurrencySystem::Dele_ReChargeDlgHide callback, EPayType payType, EFeePointID fee,
                   std::any userData, bool offersVideo);
    void SetMainText(const std::string& text);
    /// Tell the caller how the prompt closed, then hide.
    void Close(EFeeResultCode code);
    void OnAdVideo(EAdRes result);

    LogicCurrencySystem::Dele_ReChargeDlgHide mCallback;
    EFeePointID mFeeID = EFeePointID::UnKnow;
    engine::Handle<engine::GameObject> mBtnClose, mBtnBuy, mBtnAd;
    engine::Handle<engine::Text> mTextContain, mTextFee, mTextBtnName;
    /// The caller's user data, handed back to the callback.
    std::any pData;
};
