#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/ECostType.h"
#include "ui/UIComponent.h"

/// The cost part of an upgrade or claim button: the cost icon and count, and the button's label. It shows
/// what it is given and handles no input. Both cost children are required.
class UIUpgradeButton : public UIComponent {
public:
    static constexpr const char* COST_TYPE = "Cost/Image_Type";
    static constexpr const char* COST_COST = "Cost/Text_Cost";

    /// The widget on the node's object, attached when missing; not bound yet (Init next). None without a node.
    static UIUpgradeButton* Create(engine::RectTransform* node);
    /// Bind the cost icon and count.
    void Init();

    /// The cost type's icon (Item keeps the icon; the item id is not read) and the count in decimal.
    void SetCost(ECostType type, uint32_t itemID, uint32_t count);
    /// The first active text on the button or below it (depth first): the label, ahead of the cost text.
    void SetText(const std::string& text);

    engine::Image* pCostType() const { return mCostType.Get(); }
    engine::Text* pCostCount() const { return mCostCount.Get(); }

private:
    engine::Handle<engine::Image> mCostType;
    engine::Handle<engine::Text> mCostCount;
};
