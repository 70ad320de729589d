/*
 * Holds the two heights a control moves between and the handlers that switch from one to the
 * other.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventInterfaces.h"

/// Press and release squash of a tab's vertical scale, on unscaled time.
class UITweenClickTag : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    // Length of one whole press or release, not split into steps.
    float time = 0.1f;
    float fromYScale = 1.0f;
    float toYScale = 0.9f;

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

protected:
    void Awake() override { m_Rect = transform(); }
    void OnDisable() override;

private:
    engine::Routine Press(float yScale);
    // Looks the transform up again if the handle is empty.
    engine::Transform* Rect();

    engine::Handle<engine::Transform> m_Rect;
};
