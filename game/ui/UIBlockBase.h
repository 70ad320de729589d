#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/GraphicRaycaster.h"
#include "ui/UIComponent.h"

/// Base of the full-screen input blockers.
class UIBlockBase : public UIComponent {
public:
    /// The raycaster of the node, looked up once.
    engine::GraphicRaycaster* pGraphicRaycaster();

private:
    engine::Handle<engine::GraphicRaycaster> mGraphicRaycaster;
};
