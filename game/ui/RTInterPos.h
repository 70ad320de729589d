#pragma once

#include "engine/math/Vector2.h"

/// The nine named points of a rect as fractions of its size from the lower-left corner.
struct RTInterPos {
    static constexpr engine::Vector2 LeftTop{0.0f, 1.0f};
    static constexpr engine::Vector2 LeftMiddle{0.0f, 0.5f};
    static constexpr engine::Vector2 LeftBottom{0.0f, 0.0f};
    static constexpr engine::Vector2 CenterTop{0.5f, 1.0f};
    static constexpr engine::Vector2 CenterMiddle{0.5f, 0.5f};
    static constexpr engine::Vector2 CenterBottom{0.5f, 0.0f};
    static constexpr engine::Vector2 RightTop{1.0f, 1.0f};
    static constexpr engine::Vector2 RightMiddle{1.0f, 0.5f};
    static constexpr engine::Vector2 RightBottom{1.0f, 0.0f};
};
