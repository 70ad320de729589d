#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerEventData.h"
#include "ui/UIPageCore.h"

/// The first race's choice of steering, tilt preselected. Confirming sets the HUD's mode, stores it at
/// once and hands over to the control guide step, whose end starts the countdown.
class UIPFirstSetControl : public UIPageCore {
public:
    void UIPointerClick(engine::PointerEventData& eventData, engine::GameObject* clicked);

    bool pIsGravity() const { return isGravity; }
    engine::GameObject* pBtnSelect() const { return mBtn_Select.Get(); }
    engine::GameObject* pBtn1() const { return mBtn1.Get(); }
    engine::GameObject* pBtn2() const { return mBtn2.Get(); }
    engine::GameObject* pKuang1() const { return mKuang1.Get(); }
    engine::GameObject* pKuang2() const { return mKuang2.Get(); }

protected:
    void OnCreateChild() override;

private:
    void Select(bool gravity);
    void Confirm();

    engine::Handle<engine::GameObject> mBtn_Select, mBtn1, mKuang1, mBtn2, mKuang2;
    bool isGravity = true;
};
