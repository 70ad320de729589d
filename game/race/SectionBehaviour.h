#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class MeshRenderer;
}

/// A track section that can be hidden: the race logic adds it to every object tagged "TSectionVision" at
/// set-up and switches it with the player's sections.
class SectionBehaviour : public engine::Component {
public:
    /// Collect the mesh renderers of the object and everything below it.
    void DoInit();
    /// Show or hide every collected renderer's object; nothing when the section is so already.
    void SetAllVisible(bool visible);

    std::vector<engine::Handle<engine::MeshRenderer>> mRenderers;
    bool mVisiable = true;

protected:
    void Start() override {}
    bool WantsFrameCallbacks() const override { return false; }
};
