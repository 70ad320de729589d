/*
 * Blends the orthographic size of the camera on the same object, starting from the size it has
 * when Begin is called.
 */
#include "ui/UITweenOrthoSize.h"

#include "ui/TweenRegistration.h"

engine::Camera* UITweenOrthoSize::cachedCamera() {
    // Looks again while no camera is held, so one added later is found.
    if (!mCam.Get() && gameObject()) mCam = gameObject()->GetComponent<engine::Camera>();
    return mCam.Get();
}

float UITweenOrthoSize::value() {
    auto* cam = cachedCamera();
    return cam ? cam->orthographicSize : 0.0f;
}

void UITweenOrthoSize::value(float size) {
    if (auto* cam = cachedCamera()) cam->orthographicSize = size;
}

void UITweenOrthoSize::OnUpdate(float factor, bool) { value(from * (1.0f - factor) + to * factor); }

UITweenOrthoSize* UITweenOrthoSize::Begin(engine::GameObject* go, float duration, float target) {
    auto* comp = UITweenerBase::Begin<UITweenOrthoSize>(go, duration);
    if (!comp) return nullptr;
    // Read before to and the run are set; without a camera the start is 0.
    comp->from = comp->value();
    comp->to = target;
    comp->EndBegin(duration);
    return comp;
}

KIVO_REGISTER_COMPONENT(UITweenOrthoSize, "UITweenOrthoSize") {
    TweenRegistration::DescribeBase(type);
    type.Field("from", &UITweenOrthoSize::from)
        .Field("to", &UITweenOrthoSize::to);
}
