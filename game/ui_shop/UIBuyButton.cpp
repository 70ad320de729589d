/*
 * Fills the price area of a buy button that already exists in a page's layout. Create attaches the
 * component to the node's own object, and Init must follow before the setters have an effect,
 * because they write only through the handles it binds. The shorter SetPrices forms end in the
 * three-argument one, which does the drawing.
 */
#include "ui_shop/UIBuyButton.h"

#include "meta/PayUI.h"

UIBuyButton* UIBuyButton::Create(engine::RectTransform* node) {
    if (!node) return nullptr;
    engine::GameObject* go = node->gameObject();
    if (!go) return nullptr;
    // A second Create on the same node returns the component already there, so an object never
    // gets two from here.
    if (auto* button = go->GetComponent<UIBuyButton>()) return button;
    return go->AddComponent<UIBuyButton>();
}

void UIBuyButton::Init() {
    engine::Transform* root = pRectTransform();
    mPriceType = engine::Handle<engine::Image>(CheckTypeAndGetComp<engine::Image>(root, PRICE_TYPE));
    mPriceCost = engine::Handle<engine::Text>(CheckTypeAndGetComp<engine::Text>(root, PRICE_COST));
    mBuyWay = engine::Handle<engine::Text>(CheckTypeAndGetComp<engine::Text>(root, BUY_WAY));
    mVIP = engine::Handle<engine::Image>(CheckTypeAndGetComp<engine::Image>(root, VIP_LOGO));
    mVIPLevel = engine::Handle<engine::Text>(CheckTypeAndGetComp<engine::Text>(root, VIP_LEVEL));
}

void UIBuyButton::SetPrices(EPayType type, uint32_t prices, EBuyTargetType) {
    // Showing a price also turns the badge on, and nothing here turns it off, so a page that wants
    // it hidden must do so after SetPrices.
    if (engine::Image* badge = mVIP.Get()) badge->gameObject()->SetActive(true);
    if (engine::Text* level = mVIPLevel.Get()) {
        level->SetText("VIP");
        level->gameObject()->SetActive(true);
    }
    PayUI::SetPayIcon(mPriceType.Get(), type);
    if (engine::Text* cost = mPriceCost.Get()) cost->SetText(std::to_string(prices));
}

void UIBuyButton::SetPrices(EPayType type, uint32_t prices) { SetPrices(type, prices, EBuyTargetType::other); }

void UIBuyButton::SetPrices(uint32_t priceCoin, uint32_t priceDiamond) {
    // With coin 300 and diamond 20 the button shows 20 with the Diamond icon; with coin 300 and
    // diamond 0 it shows 300 with the Coin icon.
    if (priceDiamond != 0) SetPrices(EPayType::Diamond, priceDiamond);
    else if (priceCoin != 0) SetPrices(EPayType::Coin, priceCoin);
}

void UIBuyButton::SetText(const std::string& text) {
    if (engine::Text* label = mBuyWay.Get()) label->SetText(text);
}
