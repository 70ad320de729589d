#pragma once

#include "engine/core/Component.h"
#include "engine/math/Rect.h"

namespace engine {

/// Clips the graphics below it to its rect, for drawing and for pointer hits.
class RectMask2D : public Component {
public:
    /// The rect in screen pixels (the bounding box of the world corners seen by the canvas).
    Rect ScreenRect() const;

protected:
    bool WantsFrameCallbacks() const override { return false; }
};

}  // namespace engine
