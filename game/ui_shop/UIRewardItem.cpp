/*
 * Shows a reward held in a std::any. The pData setter stores the value and passes the stored copy
 * to SetData, which either fills name, icon and count through their setters or clears the cell.
 * The setters tolerate missing controls, so a template without one of them still shows the rest.
 */
#include "ui_shop/UIRewardItem.h"

#include "engine/resources/Instantiate.h"
#include "foundation/TextSystem.h"
#include "meta/Reward00.h"
#include "ui/UICellRegistry.h"

KIVO_REGISTER_CELL(UIRewardItem, UIRewardItem::TEMPLATE_PATH);

UIRewardItem* UIRewardItem::Create(engine::RectTransform* node) {
    if (!node) return nullptr;
    engine::GameObject* go = engine::Instantiate(TEMPLATE_PATH, node->gameObject(), false);
    if (!go) return nullptr;
    auto* cell = go->AddComponent<UIRewardItem>();
    cell->Init();
    return cell;
}

void UIRewardItem::Init() {
    mImgItemIcon = engine::Handle<engine::Image>(GetChildCtrl<engine::Image>("Icon/Image_Icon"));
    mTxtItemName = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("Icon/Text_Name"));
    mTxtItemCount = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("Text_Count"));
    mIconNode = engine::Handle<engine::RectTransform>(GetChildCtrl("Icon"));
    mCenterPos = engine::Handle<engine::RectTransform>(GetChildCtrl("Pos_Center"));
}

void UIRewardItem::pData(std::any data) {
    m_Data = std::move(data);
    SetData(m_Data);
}

void UIRewardItem::SetData(const std::any& data) {
    // The pointer form of any_cast gives null for an empty value or another type instead of
    // throwing. The type must match exactly: a pointer to an Item would clear the cell.
    const auto* item = std::any_cast<Reward00::Item>(&data);
    if (!item) {
        Clear();
        return;
    }
    if (item->mItemCfg) {
        SetName(item->mItemCfg->pRealName());
        SetIcon(item->mItemCfg->pIconPath());
    } else {
        SetName(TextSystem::instance().pGameText().GetData("Common.Unknow"));
        SetIcon("");
    }
    // The count is shown even when the item has no config and appears under the unknown name.
    SetIncCount(item->mItemCount);
}

void UIRewardItem::Clear() {
    SetIcon("");
    SetName("");
    // The text is emptied directly, because SetIncCount(0) would also move the icon group.
    if (engine::Text* count = mTxtItemCount.Get()) count->SetText("");
}

void UIRewardItem::SetName(const std::string& name) {
    if (engine::Text* text = mTxtItemName.Get()) text->SetText(name);
}

void UIRewardItem::SetIcon(const std::string& sprite) {
    if (engine::Image* icon = mImgItemIcon.Get()) {
        icon->SetSprite(sprite);
        // An empty sprite would draw a plain quad.
        icon->SetEnabled(!sprite.empty());
    }
}

void UIRewardItem::SetIncCount(uint32_t count) {
    engine::Text* text = mTxtItemCount.Get();
    if (count == 0) {
        if (text) {
            text->SetText("");
            text->gameObject()->SetActive(false);
        }
        // Both nodes are direct children of the cell, so their local positions share one space and
        // can be copied.
        if (mIconNode.Get() && mCenterPos.Get()) mIconNode->SetLocalPosition(mCenterPos->LocalPosition());
        return;
    }
    if (!text) return;
    text->SetText(TextSystem::instance().pGameText().GetData("Common.CountNumber", KivoUtility::FormatArg(count)));
    // Shows the text again after an earlier count of 0 hid it.
    text->gameObject()->SetActive(true);
}
