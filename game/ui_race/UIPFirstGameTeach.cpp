/*
 * Wires a picture page whose button and second touch object lead to a hide, and chains the
 * steering choice onto that hide.
 */
#include "ui_race/UIPFirstGameTeach.h"

#include "ui/EventClickListener.h"
#include "ui/EventDragListener.h"
#include "ui/UIPageRegistry.h"
#include "ui/UISystem.h"
#include "ui_race/UIPFirstSetControl.h"

KIVO_REGISTER_PAGE(UIPFirstGameTeach);

void UIPFirstGameTeach::OnCreateChild() {
    auto object = [this](const char* path) {
        engine::RectTransform* rt = GetChildCtrl(path);
        return engine::Handle<engine::GameObject>(rt ? rt->gameObject() : nullptr);
    };
    mBtnGO = object("Panel/BtnGO");
    mPanel = object("Panel");
    mDrag = object("ImgDrag");
    // Both objects share this handler; UIPointerClick tells them apart by comparing the clicked
    // object with the handles.
    auto onClick = [this](engine::PointerEventData& data, engine::GameObject* go) { UIPointerClick(data, go); };
    if (auto* listener = EventClickListener::Get(mBtnGO.Get())) listener->onPointerClick = onClick;
    if (auto* listener = EventClickListener::Get(mDrag.Get())) listener->onPointerClick = onClick;
    if (auto* listener = EventDragListener::Get(mDrag.Get()))
        listener->onDrag = [this](engine::PointerEventData& data, engine::GameObject* go) { UIDrag(data, go); };
    // With this object inactive, the button is at first the way out; its click and drag handlers
    // wait until something activates it.
    if (engine::GameObject* drag = mDrag.Get()) drag->SetActive(false);
}

void UIPFirstGameTeach::UIPointerClick(engine::PointerEventData&, engine::GameObject* clicked) {
    // An empty handle also yields null, so without this check a null click could match a missing
    // button.
    if (!clicked) return;
    if (clicked == mBtnGO.Get()) AnimationHide();
    else if (clicked == mDrag.Get()) Hide();
}

void UIPFirstGameTeach::UIDrag(engine::PointerEventData&, engine::GameObject* dragged) {
    if (dragged && dragged == mDrag.Get()) AnimationHide();
}

void UIPFirstGameTeach::OnHide() {
    UIPageCore::OnHide();
    // Opened from the hide itself, so the animated and the immediate close both lead here.
    if (auto* choice = UISystem::instance().CreateAndGetUIPage<UIPFirstSetControl>("QyxUI/Page/")) choice->AnimationShow();
}
