/*
 * Fades a scroll bar through its canvas group and copies the list's position to it during a drag.
 * Begin and end of a drag switch m_BarVisible and start the matching fade, while the scroll rect's
 * change event moves the bar and records the item count. That count has to be recorded by a scroll
 * change before a drag can show the bar.
 */
#include "ui/ScrollViewBarCtrl.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/resources/ComponentRegistry.h"

void ScrollViewBarCtrl::Awake() {
    m_ScrollRect = engine::Handle<engine::ScrollRect>(GetComponent<engine::ScrollRect>());
    m_ViewRectTransform = engine::Handle<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(transform()));
    if (engine::ScrollRect* scroll = m_ScrollRect.Get())
        mValueListener = scroll->onValueChanged.AddListener([this](engine::Vector2) { OnScrollValueChanged(); });
    if (engine::Scrollbar* bar = m_ScrollBar.Get()) {
        // Fading needs a canvas group, so one is added when the bar has none; the bar starts out
        // hidden.
        auto* group = bar->GetComponent<engine::CanvasGroup>();
        if (!group) group = bar->gameObject()->AddComponent<engine::CanvasGroup>();
        m_CanvasGropBar = engine::Handle<engine::CanvasGroup>(group);
        group->SetAlpha(0.0f);
    }
    m_BarVisible = false;
}

void ScrollViewBarCtrl::OnDestroy() {
    // The listener captures this, so it must not outlive the component.
    if (engine::ScrollRect* scroll = m_ScrollRect.Get()) scroll->onValueChanged.RemoveListener(mValueListener);
}

int32_t ScrollViewBarCtrl::ActiveItemCount() const {
    engine::RectTransform* content = m_Content.Get();
    if (!content) return 0;
    int32_t count = 0;
    for (size_t i = 0; i < content->ChildCount(); ++i)
        if (content->GetChild(i)->gameObject()->ActiveSelf()) ++count;
    return count;
}

bool ScrollViewBarCtrl::ContentWiderThanView() const {
    engine::RectTransform* content = m_Content.Get();
    engine::RectTransform* view = m_ViewRectTransform.Get();
    return content && view && content->GetRect().width > view->SizeDelta().x;
}

void ScrollViewBarCtrl::OnBeginDrag(engine::PointerEventData&) {
    // A list filled this frame has not reported its items yet: nothing to show.
    if (m_LastItemCnt <= 0) return;
    // Set before the checks below, so OnScrollValueChanged can follow the drag even when no new
    // fade starts.
    m_BeginDrag = true;
    if (ActiveItemCount() == 0 || m_BarVisible) return;
    if (!ContentWiderThanView()) return;
    m_BarVisible = true;
    StartFade(true);
}

void ScrollViewBarCtrl::OnEndDrag(engine::PointerEventData&) {
    if (!m_BeginDrag) return;
    m_BeginDrag = false;
    if (!m_BarVisible) return;
    m_BarVisible = false;
    StartFade(false);
}

void ScrollViewBarCtrl::OnScrollValueChanged() {
    int32_t count = ActiveItemCount();
    // The bar follows the player's own dragging, not a change that comes with a new number of items.
    if (count >= 1 && ContentWiderThanView() && count == m_LastItemCnt && m_BeginDrag)
        if (engine::Scrollbar* bar = m_ScrollBar.Get(); bar && m_ScrollRect)
            bar->SetValue(m_ScrollRect->HorizontalNormalizedPosition());
    // Stored after the comparison: going from 5 to 6 items leaves the bar alone once, and the next
    // change with 6 can move it again.
    m_LastItemCnt = count;
}

void ScrollViewBarCtrl::StartFade(bool in) {
    // A fade the other way and an earlier one the same way are both stopped, so a single routine
    // writes the alpha.
    StopRoutine(in ? mFadeOut : mFadeIn);
    (in ? mFadeOut : mFadeIn) = 0;
    StopRoutine(in ? mFadeIn : mFadeOut);
    (in ? mFadeIn : mFadeOut) = StartRoutine(Fade(in ? 1.0f : 0.0f));
}

engine::Routine ScrollViewBarCtrl::Fade(float end) {
    engine::CanvasGroup* group = m_CanvasGropBar.Get();
    if (!group) co_return;
    // Starts from the present alpha, so a reversed fade does not jump: fading out from 0.4 passes
    // 0.2 after 0.15 s.
    const float start = group->Alpha();
    float t = 0.0f;
    while (true) {
        // The bar may be destroyed between frames, so the handle is read again after each wait.
        group = m_CanvasGropBar.Get();
        if (!group) co_return;
        group->SetAlpha(start + std::clamp(t / FADE_TIME, 0.0f, 1.0f) * (end - start));
        t += engine::Time::DeltaTime();
        if (t >= FADE_TIME) {
            // Sets the exact end value, which the steps before may fall short of.
            group->SetAlpha(end);
            co_return;
        }
        co_await engine::WaitNextFrame{};
    }
}

KIVO_REGISTER_COMPONENT(ScrollViewBarCtrl, "ScrollViewBarCtrl") {
    type.Field("m_ScrollBar", &ScrollViewBarCtrl::m_ScrollBar).Field("m_Content", &ScrollViewBarCtrl::m_Content);
}
