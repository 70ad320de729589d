#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace engine {

/// An axis-aligned box; empty until a point is added.
struct Bounds {
    Vector3 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector3 max{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};

    bool Empty() const { return min.x > max.x; }
    Vector3 Center() const { return (min + max) * 0.5f; }
    Vector3 Size() const { return max - min; }
    /// Grow to hold the point.
    void Encapsulate(Vector3 p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }
    /// The axis-aligned box around this one moved by an affine matrix.
    Bounds Transformed(const Matrix4x4& m) const {
        if (Empty()) return *this;
        Vector3 c = m.MultiplyPoint3x4(Center()), e = Size() * 0.5f;
        Vector3 r{std::abs(m.At(0, 0)) * e.x + std::abs(m.At(0, 1)) * e.y + std::abs(m.At(0, 2)) * e.z,
                  std::abs(m.At(1, 0)) * e.x + std::abs(m.At(1, 1)) * e.y + std::abs(m.At(1, 2)) * e.z,
                  std::abs(m.At(2, 0)) * e.x + std::abs(m.At(2, 1)) * e.y + std::abs(m.At(2, 2)) * e.z};
        return {c - r, c + r};
    }
};

}  // namespace engine
