#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerEventData.h"
#include "ui/UIPageCore.h"

/// A screen's one-time teaching card (here the vehicle screen's note on the three forms); OK closes it.
class UIPCraftTeach : public UIPageCore {
public:
    void UIPointerClick(engine::PointerEventData& eventData, engine::GameObject* clicked);

protected:
    void OnCreateChild() override;
    void OnShow() override { UIPageCore::OnShow(); }

private:
    engine::Handle<engine::GameObject> mBtnGO, mPanel;
};
