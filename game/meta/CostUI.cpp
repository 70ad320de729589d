/*
 * Puts the coin or diamond sprite on a cost cell; the path version finds the image and delegates,
 * and a missing parent or child changes nothing.
 */
#include "meta/CostUI.h"

#include "engine/ui/Image.h"
#include "ui/UIComponent.h"

void CostUI::SetCostIcon(engine::Image* image, ECostType type, uint32_t) {
    if (!image) return;
    if (type == ECostType::Coin) image->SetSprite("Icon_Coin");
    else if (type == ECostType::Diamond) image->SetSprite("Icon_Diamond");
}

void CostUI::SetCostIcon(UIComponent* parent, const std::string& childPath, bool, ECostType type, uint32_t itemID) {
    engine::RectTransform* node = parent ? parent->GetChildCtrl(childPath) : nullptr;
    if (node) SetCostIcon(node->gameObject()->GetComponent<engine::Image>(), type, itemID);
}
