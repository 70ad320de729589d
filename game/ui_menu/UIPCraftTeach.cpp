/*
 * Registers a teaching card with one action: OnCreateChild finds its button and hooks the click,
 * and UIPointerClick then hides the card.
 */
#include "ui_menu/UIPCraftTeach.h"

#include "ui/EventClickListener.h"
#include "ui/UIPageRegistry.h"

KIVO_REGISTER_PAGE(UIPCraftTeach);

void UIPCraftTeach::OnCreateChild() {
    engine::RectTransform* go = GetChildCtrl("Panel/BtnGO");
    engine::RectTransform* panel = GetChildCtrl("Panel");
    mBtnGO = engine::Handle<engine::GameObject>(go ? go->gameObject() : nullptr);
    mPanel = engine::Handle<engine::GameObject>(panel ? panel->gameObject() : nullptr);
    if (auto* listener = EventClickListener::Get(mBtnGO.Get()))
        listener->onPointerClick = [this](engine::PointerEventData& data, engine::GameObject* clicked) {
            UIPointerClick(data, clicked);
        };
}

void UIPCraftTeach::UIPointerClick(engine::PointerEventData&, engine::GameObject* clicked) {
    // The null test matters because a button that was not found leaves mBtnGO empty, and two nulls
    // would compare equal.
    if (clicked && clicked == mBtnGO.Get()) AnimationHide();
}
