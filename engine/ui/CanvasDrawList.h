#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"

namespace engine {

class Canvas;
class Graphic;

/// One graphic to draw, in order.
struct DrawItem {
    Graphic* graphic = nullptr;
    /// Places the graphic's mesh (local space) in the world.
    Matrix4x4 localToWorld;
    /// Multiplies every vertex colour: the selectable tint with the canvas-group alpha.
    Color multiplier = Color::White();
    /// Scissor in screen pixels when a RectMask2D clips the graphic.
    bool clipped = false;
    Rect clip;
};

/// The draw order of a canvas: depth-first pre-order, later in front; nested canvases keep hierarchy order.
class CanvasDrawList {
public:
    /// Every visible graphic of the canvas tree, with the values the renderer needs.
    static std::vector<DrawItem> Build(const Canvas* canvas);
};

}  // namespace engine
