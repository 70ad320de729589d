/*
 * Keeps the two scales a control moves between; the handlers choose one as target and Press does
 * the animation.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectTransform.h"

/// Press and release scale of a button with a damped wobble, on unscaled time.
class UITweenClickScale : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    // Covers the move and the wobble together, split 0.04 and 0.16 with this default.
    float time = 0.2f;
    engine::Vector3 from = engine::Vector3::One();
    engine::Vector3 to{0.98f, 0.98f, 1.0f};

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    // A wobbleSign of -1 swings below the target first, 1 above it first.
    engine::Routine Press(engine::Vector3 target, float wobbleSign);
    engine::Transform* Rect();

    engine::Handle<engine::Transform> m_Rect;
};
