/*
 * Blends a camera's field of view between two values, with reads and writes going through one
 * cached lookup.
 */
#include "ui/UITweenFOV.h"

#include "ui/TweenRegistration.h"

engine::Camera* UITweenFOV::cachedCamera() {
    if (!mCam.Get() && gameObject()) mCam = gameObject()->GetComponent<engine::Camera>();
    return mCam.Get();
}

float UITweenFOV::value() {
    auto* cam = cachedCamera();
    return cam ? cam->fieldOfView : 0.0f;
}

void UITweenFOV::value(float fov) {
    if (auto* cam = cachedCamera()) cam->fieldOfView = fov;
}

// The factor is not clamped: from 45 to 60, 0.5 gives 52.5 and 1.2 overshoots to 63.
void UITweenFOV::OnUpdate(float factor, bool) { value(from * (1.0f - factor) + to * factor); }

UITweenFOV* UITweenFOV::Begin(engine::GameObject* go, float duration, float target) {
    auto* comp = UITweenerBase::Begin<UITweenFOV>(go, duration);
    if (!comp) return nullptr;
    comp->InitState();
    // Must come before the run starts, so that it begins at the current view; without a camera it
    // is 0.
    comp->from = comp->value();
    comp->to = target;
    comp->EndBegin(duration);
    return comp;
}

KIVO_REGISTER_COMPONENT(UITweenFOV, "UITweenFOV") {
    TweenRegistration::DescribeBase(type);
    type.Field("from", &UITweenFOV::from)
        .Field("to", &UITweenFOV::to);
}
