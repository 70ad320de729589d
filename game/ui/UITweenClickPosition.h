/*
 * Holds the settings and state of a two-step nudge that overshoots and then settles, for press and
 * release alike.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectTransform.h"

/// Press and release nudge of a button's anchored position, on unscaled time.
class UITweenClickPosition : public engine::Component,
                             public engine::IPointerDownHandler,
                             public engine::IPointerUpHandler {
public:
    // Length of a whole press or release; each of the two steps takes half, 0.05 here.
    float time = 0.1f;
    engine::Vector2 offsetPos{0.0f, 25.0f};

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    engine::Routine Move(engine::Vector2 firstOffset, bool release);
    engine::RectTransform* Rect();

    engine::Handle<engine::RectTransform> m_Rect;
    // The resting position that release and disable return to, valid only once m_WasSetOriginalPos
    // is true.
    engine::Vector2 m_OriginalPos;
    bool m_WasSetOriginalPos = false;
};
