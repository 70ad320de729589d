#pragma once

#include "engine/ui/PointerEventData.h"
#include "ui/UIPageCore.h"

/// The invisible full-screen layer behind the menus: a horizontal drag turns the menu model on "CarBase"
/// about its own up axis, against the drag.
class UIPBottomTouch : public UIPageCore {
public:
    /// Create the page when needed and show it when hidden.
    static UIPBottomTouch* ShowTouchPage();
    /// Hide the page when it is live and shown.
    static void HideTouchPage();

    void OnDrag(engine::PointerEventData& eventData);

    /// Degrees of turn per pixel of drag.
    float m_Speed = 1.0f;

protected:
    void OnCreateChild() override;
};
