/*
 * Holds what list pages with map toggles have in common. BindCommon finds the controls and sends
 * their clicks to the derived page's UIPointerClick, which can use ToggledMap to turn the clicked
 * object into a map number. OnShow relies on those bindings to switch on the current map's toggle
 * and to stop the list.
 */
#include "ui_race/EndlessListPage.h"

#include <string>

#include "race/LogicEndless.h"
#include "ui/EventClickListener.h"

// Maps count from 1 and the array from 0: map 3 reads mTogMap[2], while 0 and 4 give null.
engine::Toggle* EndlessListPage::pTogMap(uint32_t map) const {
    return map >= 1 && map <= MAP_COUNT ? mTogMap[map - 1].Get() : nullptr;
}

void EndlessListPage::BindCommon() {
    engine::RectTransform* close = GetChildCtrl("BtnClose");
    mBtnClose = engine::Handle<engine::GameObject>(close ? close->gameObject() : nullptr);
    for (uint32_t i = 0; i < MAP_COUNT; ++i)
        mTogMap[i] = engine::Handle<engine::Toggle>(GetChildCtrl<engine::Toggle>("ToggleGroup/ToggleMap" + std::to_string(i + 1)));
    mScrollList = engine::Handle<engine::ScrollRect>(GetChildCtrl<engine::ScrollRect>("ScrollList"));
    Listen(mBtnClose.Get());
    for (auto& toggle : mTogMap) Listen(toggle.Get() ? toggle->gameObject() : nullptr);
}

void EndlessListPage::Listen(engine::GameObject* control) {
    if (auto* listener = EventClickListener::Get(control))
        listener->onPointerClick = [this](engine::PointerEventData& data, engine::GameObject* clicked) {
            UIPointerClick(data, clicked);
        };
}

int32_t EndlessListPage::ToggledMap(engine::GameObject* clicked) const {
    for (uint32_t i = 0; i < MAP_COUNT; ++i)
        if (clicked && mTogMap[i].Get() && clicked == mTogMap[i]->gameObject()) return static_cast<int32_t>(i + 1);
    return 0;
}

void EndlessListPage::OnShow() {
    UIPageCore::OnShow();
    // The cast would turn a negative id into a huge number, which pTogMap answers with null, so no
    // toggle changes.
    if (engine::Toggle* toggle = pTogMap(static_cast<uint32_t>(LogicEndless::instance().pCurMapId()))) toggle->SetIsOn(true);
    StartStopMove();
}

void EndlessListPage::StartStopMove() {
    if (pSceneObject()->ActiveInHierarchy()) StartRoutine(StopMoveEndOfFrame());
}

engine::Routine EndlessListPage::StopMoveEndOfFrame() {
    co_await engine::WaitNextFrame{};
    // The handle is read after the wait, because the list may be gone by then.
    if (engine::ScrollRect* scroll = mScrollList.Get()) scroll->StopMovement();
}
