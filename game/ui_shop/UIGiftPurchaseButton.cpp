/*
 * Builds a gift pack's row and the cells listing its contents. Create instantiates the template
 * and binds the children, then SetData writes the name, price and owned tag, asks ContentsOf for
 * the entries and makes one UIGiftCell for each. Calling SetData again reuses the row but replaces
 * its cells.
 */
#include "ui_shop/UIGiftPurchaseButton.h"

#include "data/ItemSystem.h"
#include "data/config/GiftGoodsCfg.h"
#include "engine/resources/Instantiate.h"
#include "meta/LogicGiftSystem.h"
#include "ui/UICellRegistry.h"

KIVO_REGISTER_CELL(UIGiftPurchaseButton, UIGiftPurchaseButton::TEMPLATE_PATH);

UIGiftPurchaseButton* UIGiftPurchaseButton::Create(engine::RectTransform* node) {
    if (!node) return nullptr;
    engine::GameObject* go = engine::Instantiate(TEMPLATE_PATH, node->gameObject(), false);
    if (!go) return nullptr;
    auto* cell = go->AddComponent<UIGiftPurchaseButton>();
    cell->Init();
    return cell;
}

void UIGiftPurchaseButton::Init() {
    mTxtGiftName = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>(TXT_GIFTNAME));
    mTxtPrice = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>(TXT_PRICE));
    mImgExtendTag = engine::Handle<engine::Image>(GetChildCtrl<engine::Image>(IMG_EXTEND_TAG));
    mTxtExtendTag = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>(TXT_EXTEND_TAG));
    mUIGiftScrollList = engine::Handle<engine::ScrollRect>(GetChildCtrl<engine::ScrollRect>(COM_CONTENT_LIST));
    engine::RectTransform* buy = GetChildCtrl(BTN_BUY);
    mBtnBuy = engine::Handle<engine::GameObject>(buy ? buy->gameObject() : nullptr);
}

std::vector<GiftRewardItem> UIGiftPurchaseButton::ContentsOf(const ItemInfo& pack) {
    std::vector<GiftRewardItem> entries;
    const GiftGoodsCfg* gift = pack.pGiftGoodsCfg().get();
    // An item without a gift config has no contents, so the result is empty.
    if (!gift) return entries;
    ItemSystem& items = ItemSystem::instance();
    // Units whose id the item system does not know are left out. A pack with two known items, 500
    // coins and 0 diamonds gives three entries, the coins last.
    for (const RewardUnit& unit : gift->mItemReward)
        if (ItemInfoPtr item = items.GetItemInfo(unit.itemId))
            entries.emplace_back(std::move(item), static_cast<int32_t>(unit.itemNum));
    if (gift->mCoinsReward != 0)
        entries.emplace_back(items.GetItemInfo(COIN_ITEM_ID), static_cast<int32_t>(gift->mCoinsReward));
    if (gift->mDiamondReward != 0)
        entries.emplace_back(items.GetItemInfo(DIAMOND_ITEM_ID), static_cast<int32_t>(gift->mDiamondReward));
    return entries;
}

void UIGiftPurchaseButton::SetData(const ItemInfoPtr& item) {
    if (!item) return;
    // The item is stored before its gift config is checked, so without a config pData changes
    // while the row keeps its old look.
    mData = item;
    const GiftGoodsCfg* gift = item->pGiftGoodsCfg().get();
    if (!gift) return;
    // The id test comes first, so the purchase record is not consulted for PROP_GIFT_ID and its
    // tag stays off.
    const bool owned =
        item->pItemId() != PROP_GIFT_ID && LogicGiftSystem::instance().IsEverBuy(static_cast<EGiftID>(item->pItemId()));
    if (engine::Image* tag = mImgExtendTag.Get()) tag->gameObject()->SetActive(owned);
    if (engine::Text* name = mTxtGiftName.Get()) name->SetText(item->pRealName());
    // A pack without a fee config gets an empty price, which also clears one left from an earlier
    // fill.
    if (engine::Text* price = mTxtPrice.Get()) price->SetText(gift->feeCfg ? gift->feeCfg->mPriceForShow : std::string());

    const std::vector<GiftRewardItem> entries = ContentsOf(*item);
    engine::ScrollRect* list = mUIGiftScrollList.Get();
    if (!list) return;
    // A row filled again lists the new contents only.
    for (UIGiftCell* cell : mGiftCellList)
        if (cell) engine::GameObject::DestroyImmediate(cell->gameObject());
    // The cells were just destroyed, so their raw pointers must go before new ones are added.
    mGiftCellList.clear();
    for (const GiftRewardItem& entry : entries)
        if (UIGiftCell* cell = UIGiftCell::Create(list->Content())) {
            mGiftCellList.push_back(cell);
            cell->SetData(entry.pRewardItem(), entry.pRewardCount());
        }
}
