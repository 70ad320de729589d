/*
 * Puts a ScrollMask on the m_Mask object in Awake, initialises it with this component and forwards
 * items to it. Items added before Awake, or when m_Mask is unset, are dropped silently.
 */
#include "ui/ScrollViewTest.h"

#include "engine/resources/ComponentRegistry.h"
#include "ui/ScrollMask.h"

void ScrollViewTest::Awake() {
    engine::GameObject* mask = m_Mask.Get();
    if (!mask) return;
    auto* scrollMask = mask->AddComponent<ScrollMask>();
    m_ScrollMask = engine::Handle<ScrollMask>(scrollMask);
    scrollMask->Init(this);
}

void ScrollViewTest::AddItem(engine::RectTransform* item) {
    if (ScrollMask* mask = m_ScrollMask.Get()) mask->AddItem(item);
}

KIVO_REGISTER_COMPONENT(ScrollViewTest, "ScrollViewTest") {
    type.Field("m_Mask", &ScrollViewTest::m_Mask)
        .Enum("m_ScrollType", &ScrollViewTest::m_ScrollType, {{"Horizontal", 0}, {"Vertical", 1}});
}
