#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"

/// Shows a horizontal scroll bar only while the player drags a list wider than its view, fading it in
/// and out. Sits on the scroll view's object.
class ScrollViewBarCtrl : public engine::Component, public engine::IBeginDragHandler, public engine::IEndDragHandler {
public:
    static constexpr float FADE_TIME = 0.3f;

    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

    engine::Handle<engine::ScrollRect> m_ScrollRect;
    /// The own rect; its size delta x is the visible width.
    engine::Handle<engine::RectTransform> m_ViewRectTransform;
    /// The bar to show; set in the template.
    engine::Handle<engine::Scrollbar> m_ScrollBar;
    /// The bar's canvas group, whose alpha fades.
    engine::Handle<engine::CanvasGroup> m_CanvasGropBar;
    /// The list content; set in the template.
    engine::Handle<engine::RectTransform> m_Content;
    /// Active content children at the last scroll change.
    int32_t m_LastItemCnt = 0;
    bool m_BeginDrag = false;
    /// Shown or fading in.
    bool m_BarVisible = false;

protected:
    void Awake() override;
    void OnDestroy() override;
    bool WantsFrameCallbacks() const override { return false; }

private:
    void OnScrollValueChanged();
    int32_t ActiveItemCount() const;
    bool ContentWiderThanView() const;
    void StartFade(bool in);
    engine::Routine Fade(float end);

    int mValueListener = 0;
    engine::RoutineHandle mFadeIn = 0;
    engine::RoutineHandle mFadeOut = 0;
};
