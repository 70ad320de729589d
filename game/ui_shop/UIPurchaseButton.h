#pragma once

#include "data/ItemInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UIComponent.h"

/// One coin or diamond pack of the currency shop: its icon, count, price and discount, the first-purchase
/// tag of a real-money pack, and the buy button labelled "buy" (real money) or "exchange" (diamonds).
class UIPurchaseButton : public UIComponent {
public:
    static constexpr const char* TEMPLATE_PATH = "UICell/Button_Diamond";
    static constexpr const char* IMG_ITEM = "Image_Item";
    static constexpr const char* TXT_COUNT = "Text_Count";
    static constexpr const char* TXT_PRICE = "Text_Price";
    static constexpr const char* TXT_DISCOUNT = "Text_Discount";
    static constexpr const char* IMG_DISCOUNT = "Image_Discount";
    static constexpr const char* IMG_DIAMONDS = "Image_Diamonds";
    static constexpr const char* IMG_EXTEND_TAG = "Extend_Tag";
    static constexpr const char* TXT_EXTEND_TAG = "Extend_Tag/Text";
    static constexpr const char* BTN_BUY = "BtnBuy";
    /// The cost type of a pack bought with real money; any other is exchanged for diamonds.
    static constexpr uint32_t COST_TYPE_FEE = 2;

    /// A new row from its template under the node (local placement), bound; none without a node or template.
    static UIPurchaseButton* Create(engine::RectTransform* node);
    /// Find the children.
    void Init();

    /// Fill the row from the pack; nothing for none, the template's look for an item without a pack record.
    void SetData(const ItemInfoPtr& item);
    /// Hide the first-purchase tag.
    void HideExtendTag();

    /// Whether the row's pack is bought with real money.
    bool pIsFeePack() const;
    const ItemInfoPtr& pData() const { return mData; }
    engine::GameObject* pBtnBuy() const { return mBtnBuy.Get(); }
    engine::Image* pImageItem() const { return mImageItem.Get(); }
    engine::Text* pTxtCount() const { return mTxtCount.Get(); }
    engine::Text* pTxtPrice() const { return mTxtPrice.Get(); }
    engine::Text* pTxtDiscount() const { return mTxtDiscount.Get(); }
    engine::Image* pImgDiscount() const { return mImgDiscount.Get(); }
    engine::Image* pImgDiamonds() const { return mImgDiamonds.Get(); }
    engine::Image* pImgExtendTag() const { return mImgExtendTag.Get(); }
    engine::Text* pTxtExtendTag() const { return mTxtExtendTag.Get(); }
    /// The buy button's label: the first text on it or below it.
    engine::Text* pBuyLabel() const;

private:
    engine::Handle<engine::Image> mImageItem;
    engine::Handle<engine::Text> mTxtCount;
    engine::Handle<engine::Text> mTxtPrice;
    engine::Handle<engine::Text> mTxtDiscount;
    engine::Handle<engine::Image> mImgDiscount;
    engine::Handle<engine::Image> mImgDiamonds;
    engine::Handle<engine::Image> mImgExtendTag;
    engine::Handle<engine::Text> mTxtExtendTag;
    engine::Handle<engine::GameObject> mBtnBuy;
    ItemInfoPtr mData;
};
