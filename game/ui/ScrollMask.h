#pragma once

#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectTransform.h"

class ScrollViewTest;

/// A hand-made horizontal list showing at most m_MaxCnt items of any number: items scrolled out on one
/// side go back to the store "Items" and the next ones come into the laid-out row "Content" on the other.
/// It follows the drag, resists pulls past either end and coasts briefly after a release.
class ScrollMask : public engine::Component,
                   public engine::IInitializePotentialDragHandler,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler {
public:
    /// Number, name and label every stored item and show the first m_MaxCnt.
    void Init(ScrollViewTest* scrollView);
    /// Append an item to the list (and show it while fewer than m_MaxCnt are shown).
    void AddItem(engine::RectTransform* item);

    void OnInitializePotentialDrag(engine::PointerEventData&) override {}
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

    int32_t pFirstIdx() const { return m_FirstIdx; }
    const std::vector<engine::Handle<engine::RectTransform>>& pActiveItems() const { return m_ActiveItemsList; }
    engine::Vector2 pOverOffset() const { return m_OverOffset; }
    engine::Vector2 pLastScrollDetal() const { return m_LastScrollDetal; }
    engine::RectTransform* pContent() const { return m_Content.Get(); }
    engine::RectTransform* pItemsParent() const { return m_ItemsParent.Get(); }

    int32_t m_MaxCnt = 6;

protected:
    void Update() override;

private:
    engine::Vector2 LocalPointer(const engine::PointerEventData& data) const;
    /// The item's centre moved by dx, in the own rect's space, and whether the window holds it.
    bool InWindow(engine::RectTransform* item, float dx) const;
    bool RightEdgeIn(engine::RectTransform* item) const { return InWindow(item, item->SizeDelta().x / 2.0f); }
    bool LeftEdgeIn(engine::RectTransform* item) const { return InWindow(item, -item->SizeDelta().x / 2.0f); }
    engine::RectTransform* Item(int32_t number) const;
    void Label(engine::RectTransform* item, int32_t number);
    int32_t ActiveCount() const { return static_cast<int32_t>(m_ActiveItemsList.size()); }
    void MoveContent(engine::Vector2 delta);
    /// Recycle one item at the leading edge when the content moved left (or right).
    void RecycleLeft();
    void RecycleRight();
    engine::Routine Coast();

    ScrollViewTest* m_ScrollView = nullptr;
    engine::Handle<engine::RectTransform> m_Content;
    engine::Handle<engine::RectTransform> m_ItemsParent;
    engine::Handle<engine::RectTransform> m_RectTransform;
    engine::Vector2 m_BeginDragPos;
    engine::Vector2 m_DragOffset;
    engine::Vector2 m_DragDelta;
    engine::Vector2 m_BeginContentPos;
    std::map<int32_t, engine::Handle<engine::RectTransform>> m_ItemsDic;
    std::vector<engine::Handle<engine::RectTransform>> m_ActiveItemsList;
    engine::Vector2 m_LastContentPos;
    engine::Vector2 m_LastScrollDetal;
    int32_t m_FirstIdx = 1;
    bool m_Dragging = false;
    engine::Vector2 m_OverOffset;
};
