/*
 * Culls list items by switching their graphics on or off while the items themselves stay active.
 * Awake caches the scroll rect, its content and the own rect, and Update does nothing until all
 * three exist. Each frame Update first tries to leave early; otherwise it refreshes the child list
 * if needed, derives the kept window from the scroll position and compares each active child's
 * anchored position with it. The dirty counter, the last child count and the last positions decide
 * which frames do that work. Code that changes the list without changing its length has to call
 * SetDirty, or the cached children stay in use.
 */
#include "ui/ScrollViewOptimize.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"

void ScrollViewOptimize::SetDirty(engine::ScrollRect* scrollRect) {
    if (!scrollRect) return;
    if (auto* optimize = scrollRect->GetComponent<ScrollViewOptimize>()) optimize->SetDirty();
}

void ScrollViewOptimize::Awake() {
    engine::ScrollRect* scroll = GetComponent<engine::ScrollRect>();
    m_ScrollRect = engine::Handle<engine::ScrollRect>(scroll);
    if (scroll) m_Content = engine::Handle<engine::RectTransform>(scroll->Content());
    m_Parent = engine::Handle<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(transform()));
}

// The map is keyed by raw address, so the owner handle tells whether the entry still belongs to
// this object. The returned reference points into a map node and stays valid when other children
// are added.
std::vector<engine::Handle<engine::Graphic>>& ScrollViewOptimize::GraphicsOf(engine::RectTransform* child) {
    engine::GameObject* go = child->gameObject();
    ChildGraphics& entry = m_ChildrenGraphicDic[go];
    // A new object at the address of a destroyed one is a new child.
    if (entry.owner.Get() != go) {
        entry.owner = engine::Handle<engine::GameObject>(go);
        entry.graphics.clear();
        for (engine::Graphic* g : go->GetComponentsInChildren<engine::Graphic>(false))
            entry.graphics.emplace_back(g);
    }
    return entry.graphics;
}

void ScrollViewOptimize::Update() {
    engine::RectTransform* content = m_Content.Get();
    engine::ScrollRect* scroll = m_ScrollRect.Get();
    engine::RectTransform* parent = m_Parent.Get();
    if (!content || !scroll || !parent) return;
    engine::Vector2 pos = content->AnchoredPosition();
    const int32_t childCount = static_cast<int32_t>(content->ChildCount());
    const bool sameCount = childCount == m_LastChildCnt;
    // The limit is on the squared distance, so moves below 0.00001 units count as standing still.
    if ((pos - m_LastPos).SqrMagnitude() < 1e-10f && sameCount && isDirty <= 0) return;
    if (sameCount && isDirty <= 0 && m_WasSetLastPosWhenChangeItem) {
        // Less than half an item from the last switch: nothing can have crossed the window's edge.
        engine::Vector2 moved = pos - m_LastPosWhenChangeItem;
        if (std::fabs(moved.x) < m_ItemWidth / 2.0f && std::fabs(moved.y) < m_ItemHeight / 2.0f && m_ItemWidth > 0.0f &&
            m_ItemHeight > 0.0f)
            return;
    }
    // Plain scrolling reuses the cached handles; one whose object has gone is skipped in the loop
    // below.
    if (isDirty > 0 || !sameCount) {
        m_ChildrenRectTransformList.clear();
        for (size_t i = 0; i < content->ChildCount(); ++i)
            if (auto* child = dynamic_cast<engine::RectTransform*>(content->GetChild(i)))
                m_ChildrenRectTransformList.emplace_back(child);
    }
    m_LastPos = pos;
    m_LastChildCnt = childCount;

    bool changed = false;
    bool first = true;
    for (const auto& handle : m_ChildrenRectTransformList) {
        engine::RectTransform* child = handle.Get();
        if (!child || !child->gameObject()->ActiveSelf()) continue;
        if (first) {
            first = false;
            m_ViewPortRect = content->GetRect();
            if (m_ViewPortRect.width <= 0.0f) {
                // Not laid out yet: force a rebuild next frame.
                m_LastChildCnt = 0;
                return;
            }
            // The first active child stands for all items: its size sets the margin and the
            // half-item threshold.
            m_ItemWidth = child->SizeDelta().x;
            m_ItemHeight = child->SizeDelta().y;
            engine::Vector2 visible = parent->SizeDelta();
            if (scroll->Horizontal()) {
                // With content from x 0 to 1000, 300 visible, items 100 wide and a normalized
                // position of 0.5, the window starts at 700 * 0.5 - 100 = 250 and is 500 wide,
                // which is the visible 350 to 650 plus one item on each side. An axis that does
                // not scroll keeps the full content extent.
                m_ViewPortRect.x += (m_ViewPortRect.width - visible.x) * scroll->HorizontalNormalizedPosition() - m_ItemWidth;
                m_ViewPortRect.width = visible.x + 2.0f * m_ItemWidth;
            }
            if (scroll->Vertical()) {
                m_ViewPortRect.y += (m_ViewPortRect.height - visible.y) * scroll->VerticalNormalizedPosition() - m_ItemHeight;
                m_ViewPortRect.height = visible.y + 2.0f * m_ItemHeight;
            }
        }
        bool inside = m_ViewPortRect.Contains(child->AnchoredPosition());
        for (const auto& g : GraphicsOf(child)) {
            engine::Graphic* graphic = g.Get();
            if (!graphic || graphic->IsEnabled() == inside) continue;
            graphic->SetEnabled(inside);
            changed = true;
        }
    }
    if (changed) {
        m_LastPosWhenChangeItem = m_LastPos;
        m_WasSetLastPosWhenChangeItem = true;
    }
    if (isDirty > 0) {
        --isDirty;
        // A forced pass also drops the reference position, so the half-item shortcut stays off
        // until a later unforced pass switches a graphic.
        m_WasSetLastPosWhenChangeItem = false;
    }
}

KIVO_REGISTER_COMPONENT(ScrollViewOptimize, "ScrollViewOptimize") {}
