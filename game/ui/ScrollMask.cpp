/*
 * Keeps a run of numbered items under Content and the rest under Items, and slides Content by the
 * pointer's steps. Drag events record the latest step; Update applies it, swaps at most one item
 * per frame and damps pulls past an end. After a release, Coast repeats the last step while it
 * fades out. The shown numbers count up from m_FirstIdx in the order of m_ActiveItemsList. Init
 * has to run first, since it finds both parents and stores the scroll view Update needs.
 */
#include "ui/ScrollMask.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "ui/ScrollViewTest.h"

namespace {
// Share of a pull past an end that is taken back, so the list moves at 30 % of the pointer there.
constexpr float kResistance = 0.7f;
constexpr float kMaxCoastTime = 0.3f;
}  // namespace

void ScrollMask::Init(ScrollViewTest* scrollView) {
    m_ScrollView = scrollView;
    auto* own = dynamic_cast<engine::RectTransform*>(transform());
    m_RectTransform = engine::Handle<engine::RectTransform>(own);
    if (!own) return;
    m_Content = engine::Handle<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(own->Find("Content")));
    m_ItemsParent = engine::Handle<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(own->Find("Items")));
    engine::RectTransform* items = m_ItemsParent.Get();
    engine::RectTransform* content = m_Content.Get();
    if (!items || !content) return;
    // Children that are not rects are left out, so numbers run from 1 without gaps, which the
    // arithmetic on m_FirstIdx relies on.
    std::vector<engine::RectTransform*> stored;
    for (size_t i = 0; i < items->ChildCount(); ++i)
        if (auto* item = dynamic_cast<engine::RectTransform*>(items->GetChild(i))) stored.push_back(item);
    for (size_t i = 0; i < stored.size(); ++i) Label(stored[i], static_cast<int32_t>(i) + 1);
    for (int32_t number = 1; number <= m_MaxCnt; ++number) {
        engine::RectTransform* item = Item(number);
        if (!item) continue;
        item->SetParent(content, false);
        m_ActiveItemsList.emplace_back(item);
    }
    m_FirstIdx = 1;
}

void ScrollMask::Label(engine::RectTransform* item, int32_t number) {
    std::string name = std::to_string(number);
    item->gameObject()->SetName(name);
    if (auto* text = item->gameObject()->GetComponentInChildren<engine::Text>(true)) text->SetText("Item" + name);
    m_ItemsDic[number] = engine::Handle<engine::RectTransform>(item);
}

engine::RectTransform* ScrollMask::Item(int32_t number) const {
    auto it = m_ItemsDic.find(number);
    return it == m_ItemsDic.end() ? nullptr : it->second.Get();
}

void ScrollMask::AddItem(engine::RectTransform* item) {
    engine::RectTransform* items = m_ItemsParent.Get();
    engine::RectTransform* content = m_Content.Get();
    if (!item || !items || !content) return;
    // Counted before the item joins the store, so it gets the next free number: 2 stored and 6
    // shown give 9.
    Label(item, static_cast<int32_t>(items->ChildCount() + content->ChildCount()) + 1);
    item->SetParent(items, false);
    while (ActiveCount() < m_MaxCnt) {
        engine::RectTransform* next = Item(m_FirstIdx + ActiveCount());
        if (!next) break;
        next->SetParent(content, false);
        m_ActiveItemsList.emplace_back(next);
    }
}

// Measured in the own rect, which stays put while Content moves, so scrolling does not distort the
// pointer's steps.
engine::Vector2 ScrollMask::LocalPointer(const engine::PointerEventData& data) const {
    engine::Vector2 local;
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(m_RectTransform.Get(), data.position, local);
    return local;
}

bool ScrollMask::InWindow(engine::RectTransform* item, float dx) const {
    engine::RectTransform* own = m_RectTransform.Get();
    if (!own || !item) return false;
    engine::Vector3 p = own->InverseTransformPoint(item->Position());
    p.x += dx;
    engine::Rect r = own->GetRect();
    return p.x >= r.XMin() && p.x <= r.XMax() && p.y >= r.YMin() && p.y <= r.YMax();
}

void ScrollMask::MoveContent(engine::Vector2 delta) {
    if (engine::RectTransform* content = m_Content.Get()) content->SetAnchoredPosition(content->AnchoredPosition() + delta);
}

void ScrollMask::OnBeginDrag(engine::PointerEventData& data) {
    if (!IsActiveAndEnabled() || !m_Content) return;
    m_BeginDragPos = LocalPointer(data);
    m_BeginContentPos = m_Content->AnchoredPosition();
    m_LastContentPos = m_BeginContentPos;
    m_Dragging = true;
}

void ScrollMask::OnDrag(engine::PointerEventData& data) {
    if (!IsActiveAndEnabled()) return;
    engine::Vector2 p = LocalPointer(data);
    m_DragDelta = p - m_BeginDragPos;
    // The start point moves along, so the delta is the step since the last drag event, not the
    // whole pull.
    m_BeginDragPos = p;
}

void ScrollMask::OnEndDrag(engine::PointerEventData&) {
    // Cleared before Coast starts, because Coast gives up as soon as it sees a drag.
    m_Dragging = false;
    StartRoutine(Coast());
}

// Once the first item has left the window, moves it to the store and appends the next number: 1 to
// 6 become 2 to 7. At the list's end there is no next number and the row stays as it is.
void ScrollMask::RecycleLeft() {
    if (m_ActiveItemsList.empty()) return;
    engine::RectTransform* first = m_ActiveItemsList.front().Get();
    engine::RectTransform* incoming = Item(m_FirstIdx + ActiveCount());
    if (!first || !incoming || RightEdgeIn(first)) return;
    incoming->SetParent(m_Content.Get(), false);
    m_ActiveItemsList.emplace_back(incoming);
    first->SetParent(m_ItemsParent.Get(), false);
    m_ActiveItemsList.erase(m_ActiveItemsList.begin());
    ++m_FirstIdx;
    // The row closes up over the item that left: the content makes up for it.
    MoveContent({first->SizeDelta().x, 0.0f});
}

// Mirror of RecycleLeft: 2 to 7 become 1 to 6. At the start Item(0) finds nothing, so no swap
// happens.
void ScrollMask::RecycleRight() {
    if (m_ActiveItemsList.empty()) return;
    engine::RectTransform* last = m_ActiveItemsList.back().Get();
    engine::RectTransform* incoming = Item(m_FirstIdx - 1);
    if (!last || !incoming || LeftEdgeIn(last)) return;
    last->SetParent(m_ItemsParent.Get(), false);
    m_ActiveItemsList.pop_back();
    incoming->SetParent(m_Content.Get(), false);
    incoming->SetAsFirstSibling();
    m_ActiveItemsList.insert(m_ActiveItemsList.begin(), engine::Handle<engine::RectTransform>(incoming));
    --m_FirstIdx;
    // The new item pushes the row right by its width; the shift back uses the width of the item
    // that left, so items need one common width.
    MoveContent({-last->SizeDelta().x, 0.0f});
}

void ScrollMask::Update() {
    engine::RectTransform* content = m_Content.Get();
    if (!m_Dragging || !content || !m_ScrollView) return;
    if (m_ScrollView->m_ScrollType == ScrollType::Horizontal) m_DragDelta.y = 0.0f;
    else m_DragDelta.x = 0.0f;
    MoveContent(m_DragDelta);
    // Taken before recycling shifts the content, so this is the scroll step alone; Coast uses it
    // as its starting speed.
    m_LastScrollDetal = content->AnchoredPosition() - m_LastContentPos;
    float x = content->AnchoredPosition().x;
    if (x < m_LastContentPos.x) {
        RecycleLeft();
        engine::RectTransform* last = m_ActiveItemsList.empty() ? nullptr : m_ActiveItemsList.back().Get();
        // With 10 items and 6 shown, m_FirstIdx 5 gives 10 < 11, so the last item is in the row;
        // at 4, 10 < 10 fails.
        bool lastItemShown = static_cast<int32_t>(m_ItemsDic.size()) < m_FirstIdx + ActiveCount();
        if (last && lastItemShown && RightEdgeIn(last)) {
            // The full step was already applied; taking 0.7 of it back leaves 3 of a pull of 10.
            MoveContent(m_DragDelta * -kResistance);
            m_LastScrollDetal = content->AnchoredPosition() - m_LastContentPos;
        }
    } else if (x > m_LastContentPos.x) {
        RecycleRight();
        engine::RectTransform* first = m_ActiveItemsList.empty() ? nullptr : m_ActiveItemsList.front().Get();
        if (m_FirstIdx == 1 && first && LeftEdgeIn(first)) {
            MoveContent(m_DragDelta * -kResistance);
            // Sums what remains of the pull past the start; any value but zero makes Coast return
            // at once.
            m_OverOffset += m_DragDelta * (1.0f - kResistance);
            m_LastScrollDetal = content->AnchoredPosition() - m_LastContentPos;
        } else {
            m_OverOffset = engine::Vector2::Zero();
        }
    }
    // Stored after recycling, so its shift is not taken for movement in the next frame.
    m_LastContentPos = content->AnchoredPosition();
    // Without this the old step would be applied again every frame while the pointer rests.
    m_DragDelta = engine::Vector2::Zero();
}

engine::Routine ScrollMask::Coast() {
    // Released while pulled past the start: no coasting.
    if (m_OverOffset != engine::Vector2::Zero()) co_return;
    // A last step of 2 coasts for 0.2 s, one of 3 or more for 0.3 s, and one of zero not at all.
    const float duration = std::min(m_LastScrollDetal.Magnitude() / 10.0f, kMaxCoastTime);
    const engine::Vector2 from = m_LastScrollDetal;
    const engine::Vector2 to = engine::Vector2::Zero();
    float t = 0.0f;
    while (t < duration) {
        m_LastScrollDetal = from + (to - from) * std::clamp(t / duration, 0.0f, 1.0f);
        engine::RectTransform* content = m_Content.Get();
        if (m_Dragging || !content) co_return;
        MoveContent(m_LastScrollDetal);
        float x = content->AnchoredPosition().x;
        if (x < m_LastContentPos.x) {
            RecycleLeft();
        } else if (x > m_LastContentPos.x) {
            RecycleRight();
            engine::RectTransform* first = m_ActiveItemsList.empty() ? nullptr : m_ActiveItemsList.front().Get();
            // True once the first item's left edge is half an item width inside the window: at
            // width 100, its centre is 100 from the left border. The content then returns to its
            // previous position and coasting ends.
            if (m_FirstIdx == 1 && first && InWindow(first, -first->SizeDelta().x)) {
                content->SetAnchoredPosition(m_LastContentPos);
                co_return;
            }
        }
        m_LastContentPos = content->AnchoredPosition();
        t += engine::Time::DeltaTime();
        co_await engine::WaitNextFrame{};
    }
}

KIVO_REGISTER_COMPONENT(ScrollMask, "ScrollMask") { type.Field("m_MaxCnt", &ScrollMask::m_MaxCnt); }
