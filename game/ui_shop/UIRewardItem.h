#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UIComponent.h"

/// One cell of the reward popup's list: the item's icon and name and the count received. It shows a
/// Reward00::Item; anything else leaves it empty.
class UIRewardItem : public UIComponent {
public:
    static constexpr const char* TEMPLATE_PATH = "UICell/RewardItem";

    /// A new cell from its template under the node (local placement), bound; none without a node or template.
    static UIRewardItem* Create(engine::RectTransform* node);
    /// Find the icon, name, count, icon group and centre mark.
    void Init();

    /// The item shown (a Reward00::Item), or empty.
    const std::any& pData() const { return m_Data; }
    /// Keep the value and fill the cell from it.
    void pData(std::any data);

    /// A Reward00::Item fills name, icon and count ("Common.Unknow" and no icon when it names no item);
    /// anything else clears the cell.
    void SetData(const std::any& data);
    /// No icon, empty name and count.
    void Clear();
    void SetName(const std::string& name);
    void SetIcon(const std::string& sprite);
    /// "Common.CountNumber" of the count; 0 hides the count and centres the icon group.
    void SetIncCount(uint32_t count);

    engine::Image* pImgItemIcon() const { return mImgItemIcon.Get(); }
    engine::Text* pTxtItemName() const { return mTxtItemName.Get(); }
    engine::Text* pTxtItemCount() const { return mTxtItemCount.Get(); }
    engine::RectTransform* pIconNode() const { return mIconNode.Get(); }

private:
    engine::Handle<engine::Image> mImgItemIcon;
    engine::Handle<engine::Text> mTxtItemName;
    engine::Handle<engine::Text> mTxtItemCount;
    engine::Handle<engine::RectTransform> mIconNode;
    engine::Handle<engine::RectTransform> mCenterPos;
    std::any m_Data;
};
