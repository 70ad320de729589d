#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector4.h"

namespace engine {

/// The six planes of what a camera sees, from its projection times view matrix (OpenGL clip space).
class Frustum {
public:
    explicit Frustum(const Matrix4x4& viewProjection);

    /// Whether any part of the box may be seen (boxes near a corner can pass though unseen).
    bool Intersects(const Bounds& box) const;

private:
    /// Planes as (normal, distance), the inside where normal . p + distance >= 0.
    Vector4 mPlanes[6];
};

}  // namespace engine
