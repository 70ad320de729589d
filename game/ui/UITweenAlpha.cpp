/*
 * Drives one alpha target, which Cache picks on first use and both value overloads then share.
 * Each update blends from and to and hands the result to the setter, which writes a canvas group
 * directly or changes only the alpha of a graphic's colour.
 */
#include "ui/UITweenAlpha.h"

#include "ui/TweenRegistration.h"

void UITweenAlpha::Cache() {
    // Set before the search, so an object with no target is not searched again: its alpha then
    // reads as 1 and writes do nothing.
    mCached = true;
    auto* go = gameObject();
    if (!go) return;
    if (auto* group = go->GetComponent<engine::CanvasGroup>()) {
        mCanvasGroup = group;
    } else if (auto* graphic = go->GetComponent<engine::Graphic>()) {
        mGraphic = graphic;
    } else if (auto* childGroup = go->GetComponentInChildren<engine::CanvasGroup>(true)) {
        mCanvasGroup = childGroup;
    } else {
        mGraphic = go->GetComponentInChildren<engine::Graphic>(true);
    }
}

float UITweenAlpha::value() {
    if (!mCached) Cache();
    if (auto* group = mCanvasGroup.Get()) return group->Alpha();
    if (auto* graphic = mGraphic.Get()) return graphic->GetColor().a;
    return 1.0f;
}

void UITweenAlpha::value(float alpha) {
    if (!mCached) Cache();
    if (auto* group = mCanvasGroup.Get()) {
        group->SetAlpha(alpha);
        return;
    }
    auto* graphic = mGraphic.Get();
    if (!graphic) return;
    engine::Color c = graphic->GetColor();
    // The starting alpha must be read before the first write of a run replaces it; OnUpdate sets
    // the flag again when the run finishes.
    if (m_IsFirstUpdate) {
        m_IsFirstUpdate = false;
        if (m_IsSpineGraphic) m_BeginAlpha = c.a;
    }
    // With a starting alpha of 0.5, a tweened 0.4 is written as 0.2.
    c.a = m_IsSpineGraphic && m_MultSpineAlpha ? m_BeginAlpha * alpha : alpha;
    graphic->SetColor(c);
}

void UITweenAlpha::OnUpdate(float factor, bool isFinished) {
    value(from * (1.0f - factor) + to * factor);
    if (isFinished) m_IsFirstUpdate = true;
}

UITweenAlpha* UITweenAlpha::Begin(UITweenAlpha* widget, float duration, float alpha) {
    if (!widget) return nullptr;
    // Read before the tween is set up, so the fade starts from the alpha on screen.
    float current = widget->value();
    auto* comp = UITweenerBase::Begin<UITweenAlpha>(widget->gameObject(), duration);
    comp->from = current;
    comp->to = alpha;
    comp->EndBegin(duration);
    return comp;
}

KIVO_REGISTER_COMPONENT(UITweenAlpha, "UITweenAlpha") {
    TweenRegistration::DescribeBase(type);
    type.Field("from", &UITweenAlpha::from)
        .Field("to", &UITweenAlpha::to)
        .Field("m_MultSpineAlpha", &UITweenAlpha::m_MultSpineAlpha)
        .Field("m_IsSpineGraphic", &UITweenAlpha::m_IsSpineGraphic);
}
