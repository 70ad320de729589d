#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "ui/UIPageCore.h"

/// The page shown during the summon's wait; its asset holds everything it shows.
class UIPGetPetIng : public UIPageCore {
public:
    /// Attached to nothing.
    void UIbackBtnClick(engine::PointerEventData&, engine::GameObject*) {}

protected:
    void OnShow() override {}
    void OnCreateChild() override { UIPageCore::OnCreateChild(); }

private:
    /// Never bound.
    engine::Handle<engine::Button> mBtn_back;
};
