#pragma once

#include <string>
#include <vector>

#include "data/ItemInfo.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/PlayTween.h"
#include "ui/UIComponent.h"

/// One cell of the skill list, made from "UICell/SkillBlock": the skill's icon and name, its equip and lock
/// marks and a level text.
class UISkillBlock : public UIComponent {
public:
    static constexpr const char* CELL_TEMPLATE = "UICell/SkillBlock";

    /// A new cell under the node (its local placement kept), initialised; none without the template.
    static UISkillBlock* Create(engine::RectTransform* node);
    /// Collect the tween groups and bind the marks.
    void Init();
    /// No icon, no name, no level text, no marks.
    void Clear();
    /// Show the item's icon and display name; anything but an item clears the cell.
    void SetData(const ItemInfoPtr& item);
    void SetLock(bool lock);
    /// Write the level text, shown only when it is not empty.
    void SetLevel(const std::string& text);
    /// Play every tween group of the cell forward.
    void PlayTween();

    const ItemInfoPtr& pData() const { return mData; }
    engine::Image* pImgLock() const { return mImgLock.Get(); }
    engine::Text* pTxtName() const { return mTxtName.Get(); }
    engine::Text* pTxtLevel() const { return mTxtLevel.Get(); }
    bool pEnable() const { return _enable; }
    void pEnable(bool value) { _enable = value; }

private:
    std::vector<engine::Handle<::PlayTween>> mPlayTweenObject;
    engine::Handle<engine::Image> mImgIcon, mImgEquip, mImgLock;
    engine::Handle<engine::Text> mTxtName, mTxtLevel;
    bool _enable = true;
    ItemInfoPtr mData;
};
