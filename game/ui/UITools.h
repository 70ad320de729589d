#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"

/// Builds the root objects of the UI with their fixed settings.
class UITools {
public:
    /// The canvas reference size, 1600 x 740.
    static constexpr engine::Vector2 ReferenceResolution{1600.0f, 740.0f};

    /// "UIRoot" on the layer "UI": a camera-space, pixel-perfect canvas scaled in Expand mode to the
    /// reference size, with a graphic raycaster.
    static engine::GameObject* CreateNewCanvas();
    /// "UICamera" 10000 units up on the layer "UI": depth only, depth 100, orthographic size 10,
    /// culling only its own layer.
    static engine::GameObject* CreateNewCamera();
    /// "EventSystem", or none when one exists already.
    static engine::GameObject* CreateEventSystem();
    /// Destroyed at the end of the frame (there is no editor); nothing for none.
    static void DestroyImmediate(engine::GameObject* go);
};
