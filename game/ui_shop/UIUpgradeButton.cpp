/*
 * Attaches a cost widget to a node that already exists instead of instantiating a template. Create
 * leaves a new widget's handles empty, so Init must run before SetCost can show a count; SetText
 * looks its label up on each call and needs no Init.
 */
#include "ui_shop/UIUpgradeButton.h"

#include "meta/CostUI.h"

UIUpgradeButton* UIUpgradeButton::Create(engine::RectTransform* node) {
    if (!node) return nullptr;
    engine::GameObject* go = node->gameObject();
    if (!go) return nullptr;
    // A second Create on the same node returns the same widget with its bindings kept.
    if (auto* button = go->GetComponent<UIUpgradeButton>()) return button;
    return go->AddComponent<UIUpgradeButton>();
}

void UIUpgradeButton::Init() {
    mCostType = engine::Handle<engine::Image>(GetChildCtrl<engine::Image>(COST_TYPE));
    mCostCount = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>(COST_COST));
}

void UIUpgradeButton::SetCost(ECostType type, uint32_t itemID, uint32_t count) {
    CostUI::SetCostIcon(mCostType.Get(), type, itemID);
    if (engine::Text* cost = mCostCount.Get()) cost->SetText(std::to_string(count));
}

void UIUpgradeButton::SetText(const std::string& text) {
    if (engine::Text* label = gameObject()->GetComponentInChildren<engine::Text>()) label->SetText(text);
}
