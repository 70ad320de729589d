/*
 * Maps a currency to its sprite name and puts that sprite on an image, given directly or found by
 * child path under a component.
 */
#include "meta/PayUI.h"

#include "engine/ui/Image.h"
#include "ui/UIComponent.h"

std::string PayUI::GetPayIconPath(EPayType type) {
    switch (type) {
        case EPayType::Coin: return "Icon_Coin";
        case EPayType::Diamond: return "Icon_Diamond";
        case EPayType::GunFragment: return "Icon_suipian";
        case EPayType::Gift: return "在线可领取";
        default: return "";
    }
}

void PayUI::SetPayIcon(engine::Image* image, EPayType type) {
    if (image) image->SetSprite(GetPayIconPath(type));
}

// A null parent or a path without a node changes nothing.
void PayUI::SetPayIcon(UIComponent* parent, const std::string& childPath, bool, EPayType type) {
    engine::RectTransform* node = parent ? parent->GetChildCtrl(childPath) : nullptr;
    if (node) SetPayIcon(node->gameObject()->GetComponent<engine::Image>(), type);
}
