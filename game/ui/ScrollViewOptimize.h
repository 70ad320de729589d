#pragma once

#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

/// Switches off the graphics of list items outside the visible window (with one item of margin on each
/// side), so long lists are not drawn in full. Sits on the scroll view's object; items are anchored so
/// that their anchored positions are measured in the content rect's space.
class ScrollViewOptimize : public engine::Component {
public:
    /// Force full passes on the next two frames, if that scroll view carries the component.
    static void SetDirty(engine::ScrollRect* scrollRect);
    void SetDirty() { isDirty = 2; }

    engine::Handle<engine::ScrollRect> m_ScrollRect;
    engine::Handle<engine::RectTransform> m_Content;
    /// The own rect; its size delta is the visible size.
    engine::Handle<engine::RectTransform> m_Parent;
    /// The window in content space in which items stay drawn.
    engine::Rect m_ViewPortRect;
    float m_ItemWidth = 0.0f;
    float m_ItemHeight = 0.0f;
    /// Coming frames that must do a full pass.
    int32_t isDirty = 2;

protected:
    void Awake() override;
    void Update() override;

private:
    struct ChildGraphics {
        engine::Handle<engine::GameObject> owner;
        std::vector<engine::Handle<engine::Graphic>> graphics;
    };
    /// The graphics of a child as first seen; never refreshed.
    std::vector<engine::Handle<engine::Graphic>>& GraphicsOf(engine::RectTransform* child);

    std::map<const engine::GameObject*, ChildGraphics> m_ChildrenGraphicDic;
    std::vector<engine::Handle<engine::RectTransform>> m_ChildrenRectTransformList;
    engine::Vector2 m_LastPos;
    engine::Vector2 m_LastPosWhenChangeItem;
    bool m_WasSetLastPosWhenChangeItem = false;
    int32_t m_LastChildCnt = 0;
};
