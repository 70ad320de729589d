/*
 * Each frame the child's size delta is written to the own rect; a frame with either rect missing
 * leaves the size as it was.
 */
#include "ui/RectChildSizeFitter.h"

#include "engine/resources/ComponentRegistry.h"

engine::RectTransform* RectChildSizeFitter::pRectTransform() {
    // Stays null on a plain transform, so the cast is tried again on the next call.
    if (!m_RectTransform) m_RectTransform = dynamic_cast<engine::RectTransform*>(transform());
    return m_RectTransform;
}

void RectChildSizeFitter::Update() {
    engine::RectTransform* child = m_ChildRect.Get();
    engine::RectTransform* own = pRectTransform();
    if (child && own) own->SetSizeDelta(child->SizeDelta());
}

KIVO_REGISTER_COMPONENT(RectChildSizeFitter, "RectChildSizeFitter") {
    type.Field("m_ChildRect", &RectChildSizeFitter::m_ChildRect);
}
