#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerEventData.h"
#include "ui/UIPageCore.h"

/// A quit confirmation for a paused race: OK leaves for the choose screen, cancel resumes once the hide
/// animation ends. Nothing opens it yet.
class UIPQuitTip : public UIPageCore {
public:
    void UIPointerClick(engine::PointerEventData& eventData, engine::GameObject* clicked);
    /// The cancel's hide animation ended: resume the race.
    void CallbackAnimationHideFinish(UIComponent* component);

    engine::GameObject* pBtnOk() const { return mBtnOk.Get(); }
    engine::GameObject* pBtnCancel() const { return mBtnCancel.Get(); }

protected:
    void OnCreateChild() override;

private:
    engine::Handle<engine::GameObject> mBtnOk, mBtnCancel;
};
