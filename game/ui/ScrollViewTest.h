#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "ui/ScrollType.h"

class ScrollMask;

/// Sets up a recycling list: puts a ScrollMask on m_Mask when created and feeds it items.
class ScrollViewTest : public engine::Component {
public:
    /// Append an item to the list.
    void AddItem(engine::RectTransform* item);

    /// The object that receives the list; set in the template.
    engine::Handle<engine::GameObject> m_Mask;
    ScrollType m_ScrollType = ScrollType::Horizontal;
    engine::Handle<ScrollMask> m_ScrollMask;

protected:
    void Awake() override;
    bool WantsFrameCallbacks() const override { return false; }
};
