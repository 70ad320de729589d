#pragma once

#include <cstdint>

#include "data/ItemInfo.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UIComponent.h"

/// One content entry of a gift row: the item's icon and "name ×count".
class UIGiftCell : public UIComponent {
public:
    static constexpr const char* TEMPLATE_PATH = "UICell/UIGiftCell";
    static constexpr const char* IMG_ICON = "Img_Icon";
    static constexpr const char* TXT_CONTENT = "Txt_Content";

    /// A new cell from its template under the node (local placement), bound; none without a node or template.
    static UIGiftCell* Create(engine::RectTransform* node);
    /// Find the icon and the text.
    void Init();
    /// Show the item and its count; nothing for none.
    void SetData(const ItemInfoPtr& item, int32_t count);

    const ItemInfoPtr& pData() const { return mData; }
    engine::Image* pImageIcon() const { return mImageIcon.Get(); }
    engine::Text* pTxtContent() const { return mTxtContent.Get(); }

private:
    engine::Handle<engine::Image> mImageIcon;
    engine::Handle<engine::Text> mTxtContent;
    ItemInfoPtr mData;
};
