/*
 * Carries an object toward a target transform, blending world position, local scale and rotation
 * on each update. The start comes from the from transform when there is one, otherwise from the
 * placement stored in the component. With no target, nothing is written.
 */
#include "ui/UITweenTransform.h"

#include "ui/TweenRegistration.h"

#include "engine/math/Mathf.h"

void UITweenTransform::OnUpdate(float factor, bool isFinished) {
    engine::Transform* target = to.Get();
    if (!target) return;
    if (!mTrans.Get()) {
        mTrans = transform();
        if (!mTrans.Get()) return;
        mPos = mTrans->Position();
        mRot = mTrans->Rotation();
        mScale = mTrans->LocalScale();
    }
    engine::Transform* t = mTrans.Get();
    engine::Transform* start = from.Get();
    // Start and target are read anew at each update, so the path follows them if they move during
    // the run.
    engine::Vector3 pos = start ? start->Position() : mPos;
    engine::Quaternion rot = start ? start->Rotation() : mRot;
    engine::Vector3 scale = start ? start->LocalScale() : mScale;
    t->SetPosition(pos * (1.0f - factor) + target->Position() * factor);
    t->SetLocalScale(scale * (1.0f - factor) + target->LocalScale() * factor);
    // Position and scale go past the target with a factor above 1, while the rotation is held to
    // 0..1 and stops on it.
    t->SetRotation(engine::Quaternion::Slerp(rot, target->Rotation(), engine::Mathf::Clamp01(factor)));
    // Done after the writes, so the placement kept is the final one.
    if (parentWhenFinished && isFinished) t->SetParent(target, true);
}

UITweenTransform* UITweenTransform::Begin(engine::GameObject* go, float duration, engine::Transform* target) {
    return Begin(go, duration, nullptr, target);
}

UITweenTransform* UITweenTransform::Begin(engine::GameObject* go, float duration, engine::Transform* start,
                                          engine::Transform* target) {
    auto* comp = UITweenerBase::Begin<UITweenTransform>(go, duration);
    if (!comp) return nullptr;
    comp->from = start;
    comp->to = target;
    comp->EndBegin(duration);
    return comp;
}

KIVO_REGISTER_COMPONENT(UITweenTransform, "UITweenTransform") {
    TweenRegistration::DescribeBase(type);
    type.Field("from", &UITweenTransform::from)
        .Field("to", &UITweenTransform::to)
        .Field("parentWhenFinished", &UITweenTransform::parentWhenFinished);
}
