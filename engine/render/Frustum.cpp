/*
 * Derives six clip planes from a matrix and rejects boxes that lie wholly outside one of them.
 */
#include "engine/render/Frustum.h"

namespace engine {

Frustum::Frustum(const Matrix4x4& m) {
    auto row = [&m](int r) { return Vector4(m.At(r, 0), m.At(r, 1), m.At(r, 2), m.At(r, 3)); };
    Vector4 x = row(0), y = row(1), z = row(2), w = row(3);
    // Inside means -w <= x <= w, so w + x >= 0 bounds one side. The planes are not normalized, as
    // only the sign is used.
    mPlanes[0] = w + x;
    mPlanes[1] = w - x;
    mPlanes[2] = w + y;
    mPlanes[3] = w - y;
    mPlanes[4] = w + z;
    mPlanes[5] = w - z;
}

bool Frustum::Intersects(const Bounds& box) const {
    if (box.Empty()) return false;
    for (const Vector4& p : mPlanes) {
        // The box corner furthest along the plane's normal.
        Vector3 far{p.x >= 0 ? box.max.x : box.min.x, p.y >= 0 ? box.max.y : box.min.y, p.z >= 0 ? box.max.z : box.min.z};
        if (p.x * far.x + p.y * far.y + p.z * far.z + p.w < 0) return false;
    }
    return true;
}

}  // namespace engine
