#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/EPayType.h"
#include "ui/EBuyTargetType.h"
#include "ui/UIComponent.h"

/// The price part of a buy button: the pay type's icon, the price, a label and a "VIP" badge. It shows
/// what it is given and handles no input: the owning page listens to the button's clicks itself. Every
/// child is optional; what is missing is skipped.
class UIBuyButton : public UIComponent {
public:
    static constexpr const char* PRICE_TYPE = "Price/Image";
    static constexpr const char* PRICE_COST = "Price/Text";
    static constexpr const char* BUY_WAY = "Text";
    static constexpr const char* VIP_LOGO = "VIP";
    static constexpr const char* VIP_LEVEL = "VIP/Text";

    /// The widget on the node's object, attached when missing; not bound yet (Init next). None without a node.
    static UIBuyButton* Create(engine::RectTransform* node);
    /// Find the five children again and keep the ones present.
    void Init();

    /// Badge on with "VIP", the pay type's icon and the price in decimal; the target type shows nothing.
    void SetPrices(EPayType type, uint32_t prices, EBuyTargetType targetType);
    void SetPrices(EPayType type, uint32_t prices);
    /// A non-zero diamond price wins, else a non-zero coin price; both 0 change nothing.
    void SetPrices(uint32_t priceCoin, uint32_t priceDiamond);
    /// The label.
    void SetText(const std::string& text);

    engine::Image* pPriceType() const { return mPriceType.Get(); }
    engine::Text* pPriceCost() const { return mPriceCost.Get(); }
    engine::Text* pBuyWay() const { return mBuyWay.Get(); }
    engine::Image* pVIP() const { return mVIP.Get(); }
    engine::Text* pVIPLevel() const { return mVIPLevel.Get(); }

private:
    engine::Handle<engine::Image> mPriceType;
    engine::Handle<engine::Text> mPriceCost;
    engine::Handle<engine::Text> mBuyWay;
    engine::Handle<engine::Image> mVIP;
    engine::Handle<engine::Text> mVIPLevel;
};
