/*
 * Moves an object between two points, written either as the anchored position of its rect
 * transform or as the local position of its transform. Each OnUpdate blends from and to and hands
 * the result to the value setter, which restores the ignored axes. Begin reads the start from the
 * object through the matching getter.
 */
#include "ui/UITweenPosition.h"

#include "ui/TweenRegistration.h"

engine::RectTransform* UITweenPosition::cachedTransform() {
    if (!mRectTransform.Get() && gameObject())
        mRectTransform = dynamic_cast<engine::RectTransform*>(gameObject()->transform());
    return mRectTransform.Get();
}

engine::Vector3 UITweenPosition::value() {
    auto* rt = cachedTransform();
    if (localPositionSpace || !rt) return transform() ? transform()->LocalPosition() : engine::Vector3();
    return rt->AnchoredPosition3D();
}

void UITweenPosition::value(engine::Vector3 position) {
    auto* rt = cachedTransform();
    // value() reads in the same space as the write below, so kept axes do not jump; with ignore Y
    // and a current y of 50, y stays 50.
    position = KeepAxes(value(), position, ignore);
    if (localPositionSpace || !rt) {
        if (transform()) transform()->SetLocalPosition(position);
    } else {
        rt->SetAnchoredPosition3D(position);
    }
}

void UITweenPosition::OnUpdate(float factor, bool) { value(from * (1.0f - factor) + to * factor); }

UITweenPosition* UITweenPosition::Begin(engine::GameObject* go, float duration, engine::Vector3 position) {
    auto* comp = UITweenerBase::Begin<UITweenPosition>(go, duration);
    if (!comp) return nullptr;
    comp->from = comp->value();
    comp->to = position;
    comp->EndBegin(duration);
    return comp;
}

UITweenPosition* UITweenPosition::Begin(engine::GameObject* go, float duration, engine::Vector3 position,
                                        bool localPositionSpace) {
    auto* comp = UITweenerBase::Begin<UITweenPosition>(go, duration);
    if (!comp) return nullptr;
    // Set before value() is read, because the flag decides whether from is a local or an anchored
    // position.
    comp->localPositionSpace = localPositionSpace;
    comp->from = comp->value();
    comp->to = position;
    comp->EndBegin(duration);
    return comp;
}

KIVO_REGISTER_COMPONENT(UITweenPosition, "UITweenPosition") {
    TweenRegistration::DescribeBase(type);
    type.Field("from", &UITweenPosition::from)
        .Field("to", &UITweenPosition::to)
        .Enum("ignore", &UITweenPosition::ignore, {{"None", 0}, {"X", 1}, {"Y", 2}, {"Z", 4}})
        .Field("localPositionSpace", &UITweenPosition::localPositionSpace);
}
