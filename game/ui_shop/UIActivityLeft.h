#pragma once

#include <any>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UIComponent.h"

/// One cell of the activity page's left list: the activity's icon, name and tip, and a red point while its
/// reward waits to be claimed.
class UIActivityLeft : public UIComponent {
public:
    static constexpr const char* TEMPLATE_PATH = "UICell/UIActivityLeft";

    /// The cell built from its template under the node; none without a node.
    static UIActivityLeft* Create(engine::RectTransform* node);
    /// Bind the children and hide the red point.
    void Init();
    /// The cell's activity (a shared ActivityCfg row); setting it fills the cell.
    const std::any& pData() const { return m_Data; }
    void pData(std::any data);
    /// Name, icon and tip of an ActivityCfg row; anything else changes nothing.
    void OnSetData(const std::any& data);
    /// Show or hide the red point.
    void OnSetTiShiGetAward(bool on);

    engine::Image* pImaItem() const { return mImaItem.Get(); }
    engine::Text* pTexName() const { return mTexName.Get(); }
    engine::Text* pTexTips() const { return mTexTips.Get(); }
    engine::GameObject* pImaRedPoint() const { return mImaRedPoint.Get(); }

private:
    engine::Handle<engine::Image> mImaItem;
    engine::Handle<engine::Text> mTexName, mTexTips;
    engine::Handle<engine::GameObject> mImaRedPoint, mImgDone, mImgGot;
    std::any m_Data;
};
