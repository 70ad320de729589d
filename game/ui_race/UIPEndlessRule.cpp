/*
 * Puts the rule text back to its top on each showing and passes the close tap to LogicEndless. The
 * reset runs as a routine started by OnShow, one frame late.
 */
#include "ui_race/UIPEndlessRule.h"

#include "race/LogicEndless.h"
#include "ui/EventClickListener.h"
#include "ui/UIPageRegistry.h"

KIVO_REGISTER_PAGE(UIPEndlessRule);

void UIPEndlessRule::OnCreateChild() {
    engine::RectTransform* close = GetChildCtrl("Btn_back");
    mBtnClose = engine::Handle<engine::GameObject>(close ? close->gameObject() : nullptr);
    mTxtContent = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("ScrollViewVertical_/ScrollRect/viewport/Text"));
    mScrollList = engine::Handle<engine::ScrollRect>(GetChildCtrl<engine::ScrollRect>("ScrollViewVertical_/ScrollRect"));
    if (auto* listener = EventClickListener::Get(mBtnClose.Get()))
        listener->onPointerClick = [this](engine::PointerEventData& data, engine::GameObject* clicked) {
            UIPointerClick(data, clicked);
        };
}

void UIPEndlessRule::OnShow() {
    UIPageCore::OnShow();
    StartRoutine(StopMoveEndOfFrame());
}

engine::Routine UIPEndlessRule::StopMoveEndOfFrame() {
    // The content's size is known only after a layout pass.
    co_await engine::WaitNextFrame{};
    if (engine::ScrollRect* scroll = mScrollList.Get()) {
        // A vertical value of 1 is the top of the content. StopMovement comes after it so that
        // speed left from an earlier drag cannot carry the text away again.
        scroll->SetNormalizedPosition({1.0f, 1.0f});
        scroll->StopMovement();
    }
}

void UIPEndlessRule::UIPointerClick(engine::PointerEventData&, engine::GameObject* clicked) {
    // The null test keeps a null click from matching an empty close handle.
    if (clicked && clicked == mBtnClose.Get()) LogicEndless::instance().CloseRulePage();
}
