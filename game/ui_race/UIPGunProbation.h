#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerEventData.h"
#include "ui/UIPageCore.h"

/// After a mission lost without a star: the offer to race it again with the stronger trial vehicle.
class UIPGunProbation : public UIPageCore {
public:
    void UIPointerClick(engine::PointerEventData& eventData, engine::GameObject* clicked);

    engine::GameObject* pBtnBack() const { return mBtn_back.Get(); }
    engine::GameObject* pBtnProbation() const { return mBtn_Probation.Get(); }

protected:
    void OnCreateChild() override;

private:
    engine::Handle<engine::GameObject> mBtn_back, mBtn_Probation;
};
