/*
 * Binds the close and trial buttons to one click handler, which hides the page for either of them
 * and, for the trial button, then passes the request to LogicGame.
 */
#include "ui_race/UIPGunProbation.h"

#include "ui/EventClickListener.h"
#include "ui/UIPageRegistry.h"
#include "race/LogicGame.h"

KIVO_REGISTER_PAGE(UIPGunProbation);

void UIPGunProbation::OnCreateChild() {
    auto object = [this](const char* path) {
        engine::RectTransform* rt = GetChildCtrl(path);
        return engine::Handle<engine::GameObject>(rt ? rt->gameObject() : nullptr);
    };
    mBtn_back = object("Img_Bg/Btn_Close");
    mBtn_Probation = object("Img_Bg/Btn_Probation");
    for (engine::GameObject* go : {mBtn_back.Get(), mBtn_Probation.Get()})
        if (auto* listener = EventClickListener::Get(go))
            listener->onPointerClick = [this](engine::PointerEventData& data, engine::GameObject* clicked) {
                UIPointerClick(data, clicked);
            };
}

void UIPGunProbation::UIPointerClick(engine::PointerEventData&, engine::GameObject* clicked) {
    // Without this test a null click would equal the empty handle of a button whose path was not
    // found, and would start that button's action.
    if (!clicked) return;
    if (clicked == mBtn_Probation.Get()) {
        Hide();
        LogicGame::instance().RequestGunProbation();
    } else if (clicked == mBtn_back.Get()) {
        Hide();
    }
}
