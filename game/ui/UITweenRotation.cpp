/*
 * Turns an object by blending three Euler angles separately and building a quaternion from them on
 * each update. Begin turns both the current and the requested rotation into angles wrapped to the
 * same range. Without a transform, reads give identity and writes do nothing.
 */
#include "ui/UITweenRotation.h"

#include "ui/TweenRegistration.h"

#include <cmath>

#include "engine/math/Mathf.h"

engine::Transform* UITweenRotation::cachedTransform() {
    if (!mTrans.Get()) mTrans = transform();
    return mTrans.Get();
}

engine::Quaternion UITweenRotation::value() {
    auto* t = cachedTransform();
    return t ? t->LocalRotation() : engine::Quaternion::Identity();
}

void UITweenRotation::value(engine::Quaternion rotation) {
    if (auto* t = cachedTransform()) t->SetLocalRotation(rotation);
}

engine::Vector3 UITweenRotation::WrapAngles(engine::Vector3 e) {
    auto wrap = [](float a) {
        // fmod keeps the sign, so -90 stays -90 and gets 360 added to give 270, while 450 gives
        // 90.
        a = std::fmod(a, 360.0f);
        return a < 0.0f ? a + 360.0f : a;
    };
    return {wrap(e.x), wrap(e.y), wrap(e.z)};
}

void UITweenRotation::OnUpdate(float factor, bool) {
    using engine::Mathf;
    // This is not the shortest way round: from 350 to 10 the angle passes 180 at factor 0.5.
    value(engine::Quaternion::Euler(Mathf::Lerp(from.x, to.x, factor), Mathf::Lerp(from.y, to.y, factor),
                                    Mathf::Lerp(from.z, to.z, factor)));
}

UITweenRotation* UITweenRotation::Begin(engine::GameObject* go, float duration, engine::Quaternion rotation) {
    auto* comp = UITweenerBase::Begin<UITweenRotation>(go, duration);
    if (!comp) return nullptr;
    comp->from = WrapAngles(comp->value().EulerAngles());
    comp->to = WrapAngles(rotation.EulerAngles());
    comp->EndBegin(duration);
    return comp;
}

KIVO_REGISTER_COMPONENT(UITweenRotation, "UITweenRotation") {
    TweenRegistration::DescribeBase(type);
    type.Field("from", &UITweenRotation::from)
        .Field("to", &UITweenRotation::to);
}
