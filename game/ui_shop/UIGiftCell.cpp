/*
 * Creates a gift entry from its template and writes an item's icon and count into it; Create
 * already calls Init, so SetData can follow directly.
 */
#include "ui_shop/UIGiftCell.h"

#include <string>

#include "engine/resources/Instantiate.h"
#include "ui/UICellRegistry.h"

KIVO_REGISTER_CELL(UIGiftCell, UIGiftCell::TEMPLATE_PATH);

UIGiftCell* UIGiftCell::Create(engine::RectTransform* node) {
    if (!node) return nullptr;
    engine::GameObject* go = engine::Instantiate(TEMPLATE_PATH, node->gameObject(), false);
    if (!go) return nullptr;
    auto* cell = go->AddComponent<UIGiftCell>();
    cell->Init();
    return cell;
}

void UIGiftCell::Init() {
    mImageIcon = engine::Handle<engine::Image>(GetChildCtrl<engine::Image>(IMG_ICON));
    mTxtContent = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>(TXT_CONTENT));
}

void UIGiftCell::SetData(const ItemInfoPtr& item, int32_t count) {
    // A null item leaves the previous icon, text and data in place.
    if (!item) return;
    mData = item;
    if (engine::Image* icon = mImageIcon.Get()) icon->SetSprite(item->pIconPath());
    // An item named "Coin" with count 50 reads "Coin ×50".
    if (engine::Text* text = mTxtContent.Get()) text->SetText(item->pRealName() + " ×" + std::to_string(count));
}
