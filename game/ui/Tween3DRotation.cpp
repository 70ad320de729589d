/*
 * Drives a transform's local rotation by blending Euler angles, with the transform looked up on
 * first use and kept in a handle. Begin sets both ends of the tween, and OnUpdate writes each
 * blended step through value.
 */
#include "ui/Tween3DRotation.h"

#include "ui/TweenRegistration.h"

#include "engine/math/Mathf.h"
#include "ui/UITweenRotation.h"

engine::Transform* Tween3DRotation::cachedTransform() {
    if (!mTrans.Get()) mTrans = transform();
    return mTrans.Get();
}

engine::Quaternion Tween3DRotation::value() {
    auto* t = cachedTransform();
    return t ? t->LocalRotation() : engine::Quaternion::Identity();
}

void Tween3DRotation::value(engine::Quaternion rotation) {
    if (auto* t = cachedTransform()) t->SetLocalRotation(rotation);
}

// Each axis is blended as a plain number, so the turn need not be the shortest: y from 350 to 10
// passes 180 at factor 0.5.
void Tween3DRotation::OnUpdate(float factor, bool) {
    using engine::Mathf;
    value(engine::Quaternion::Euler(Mathf::Lerp(from.x, to.x, factor), Mathf::Lerp(from.y, to.y, factor),
                                    Mathf::Lerp(from.z, to.z, factor)));
}

Tween3DRotation* Tween3DRotation::Begin(engine::GameObject* go, float duration, engine::Vector3 eulerAngles) {
    auto* comp = UITweenerBase::Begin<Tween3DRotation>(go, duration);
    if (!comp) return nullptr;
    // Reads the rotation the object has now, so a restarted tween continues from there.
    comp->from = UITweenRotation::WrapAngles(comp->value().EulerAngles());
    comp->to = eulerAngles;
    comp->EndBegin(duration);
    return comp;
}

KIVO_REGISTER_COMPONENT(Tween3DRotation, "Tween3DRotation") {
    TweenRegistration::DescribeBase(type);
    type.Field("from", &Tween3DRotation::from)
        .Field("to", &Tween3DRotation::to);
}
