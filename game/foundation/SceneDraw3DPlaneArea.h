#pragma once

#include <cstdint>

#include "engine/core/Component.h"

/// Holds the size of a drawn plane area; set in the scene, read by nothing.
class SceneDraw3DPlaneArea : public engine::Component {
public:
    float w0 = 1.5f;
    int32_t w = 80;
    int32_t h = 80;

protected:
    bool WantsFrameCallbacks() const override { return false; }
};
