#pragma once

#include <vector>

#include "data/ItemInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/UIComponent.h"
#include "ui_shop/GiftRewardItem.h"
#include "ui_shop/UIGiftCell.h"

/// One gift pack of the currency shop: its name and price, the owned tag, and a list of what it holds
/// (items, then coins, then diamonds).
class UIGiftPurchaseButton : public UIComponent {
public:
    static constexpr const char* TEMPLATE_PATH = "UICell/Button_Gift";
    static constexpr const char* IMG_ITEM = "Image_Item";
    static constexpr const char* TXT_GIFTCONTENT = "Text_GiftContent";
    static constexpr const char* TXT_GIFTNAME = "Text_GiftName";
    static constexpr const char* TXT_PRICE = "Text_Price";
    static constexpr const char* TXT_DISCOUNT = "Text_Discount";
    static constexpr const char* IMG_DISCOUNT = "Image_Discount";
    static constexpr const char* IMG_EXTEND_TAG = "Extend_Tag";
    static constexpr const char* TXT_EXTEND_TAG = "Extend_Tag/Text";
    static constexpr const char* COM_CONTENT_LIST = "ContentScrollList/ScrollRect";
    static constexpr const char* COVER_BTN = "CoverBtn";
    static constexpr const char* BTN_BUY = "BtnBuy";
    /// The race-prop pack: sold again and again, so never marked owned.
    static constexpr uint32_t PROP_GIFT_ID = 10013;
    static constexpr uint32_t COIN_ITEM_ID = 10001;
    static constexpr uint32_t DIAMOND_ITEM_ID = 10002;

    /// A new row from its template under the node (local placement), bound; none without a node or template.
    static UIGiftPurchaseButton* Create(engine::RectTransform* node);
    /// Find the name, price, tag, content list and buy button (the other constants name nothing looked up).
    void Init();
    /// Fill the row and its content cells from the pack; nothing for none.
    void SetData(const ItemInfoPtr& item);

    /// The pack's contents in the order shown: items the registry knows, then coins, then diamonds (each
    /// only when the pack gives some).
    static std::vector<GiftRewardItem> ContentsOf(const ItemInfo& pack);

    const ItemInfoPtr& pData() const { return mData; }
    engine::GameObject* pBtnBuy() const { return mBtnBuy.Get(); }
    engine::Text* pTxtGiftName() const { return mTxtGiftName.Get(); }
    engine::Text* pTxtPrice() const { return mTxtPrice.Get(); }
    engine::Image* pImgExtendTag() const { return mImgExtendTag.Get(); }
    const std::vector<UIGiftCell*>& pGiftCellList() const { return mGiftCellList; }

private:
    engine::Handle<engine::Image> mImageItem;
    engine::Handle<engine::Text> mTxtGiftName;
    engine::Handle<engine::Text> mTxtGiftContent;
    engine::Handle<engine::Text> mTxtPrice;
    engine::Handle<engine::Text> mTxtDiscount;
    engine::Handle<engine::Image> mImgDiscount;
    engine::Handle<engine::Image> mImgExtendTag;
    engine::Handle<engine::Text> mTxtExtendTag;
    engine::Handle<engine::ScrollRect> mUIGiftScrollList;
    engine::Handle<engine::GameObject> mBtnBuy;
    std::vector<UIGiftCell*> mGiftCellList;
    ItemInfoPtr mData;
};
