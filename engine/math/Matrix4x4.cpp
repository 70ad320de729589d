/*
 * Builds the engine's translation, rotation, scale and projection matrices, multiplies them,
 * applies them to points and directions, and inverts them. The builders start from the identity
 * that a default Matrix4x4 holds, so they write only the entries that differ. Vectors are columns,
 * so in A * B the right-hand matrix acts first. Elements are reached as At(row, column), which
 * hides the column-major storage; only Inverse works on the flat array.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

Matrix4x4 Matrix4x4::Translate(Vector3 t) {
    Matrix4x4 r;
    r.At(0, 3) = t.x;
    r.At(1, 3) = t.y;
    r.At(2, 3) = t.z;
    return r;
}

Matrix4x4 Matrix4x4::Scale(Vector3 s) {
    Matrix4x4 r;
    r.At(0, 0) = s.x;
    r.At(1, 1) = s.y;
    r.At(2, 2) = s.z;
    return r;
}

// Expects a unit quaternion, since q is not normalized here; another length would add scaling or
// skew. Example: 90 degrees about y has y = w = 0.7071, so At(0, 2) = 2 * y * w = 1 and forward
// (0, 0, 1) turns to (1, 0, 0).
Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
    Matrix4x4 r;
    float x = q.x, y = q.y, z = q.z, w = q.w;
    r.At(0, 0) = 1 - 2 * (y * y + z * z);
    r.At(0, 1) = 2 * (x * y - z * w);
    r.At(0, 2) = 2 * (x * z + y * w);
    r.At(1, 0) = 2 * (x * y + z * w);
    r.At(1, 1) = 1 - 2 * (x * x + z * z);
    r.At(1, 2) = 2 * (y * z - x * w);
    r.At(2, 0) = 2 * (x * z - y * w);
    r.At(2, 1) = 2 * (y * z + x * w);
    r.At(2, 2) = 1 - 2 * (x * x + y * y);
    return r;
}

// Gives the same matrix as Translate(t) * Rotate(r) * Scale(s) without the two full products.
Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion r, Vector3 s) {
    Matrix4x4 out = Rotate(r);
    // Scaling on the right multiplies whole columns: s.x stretches column 0, the image of the x
    // axis, before the rotation takes effect. The translation is written afterwards and stays
    // unscaled.
    for (int row = 0; row < 3; ++row) {
        out.At(row, 0) *= s.x;
        out.At(row, 1) *= s.y;
        out.At(row, 2) *= s.z;
    }
    out.At(0, 3) = t.x;
    out.At(1, 3) = t.y;
    out.At(2, 3) = t.z;
    return out;
}

// Needs a nonzero aspect, n different from f, and a field of view strictly between 0 and 180
// degrees. With fovDeg = 90, c is 1 / tan(45 degrees) = 1.
Matrix4x4 Matrix4x4::Perspective(float fovDeg, float aspect, float n, float f) {
    Matrix4x4 r;
    float c = 1.0f / std::tan(fovDeg * Mathf::Deg2Rad * 0.5f);
    r.At(0, 0) = c / aspect;
    r.At(1, 1) = c;
    // The camera looks along +z: flip z into OpenGL's clip convention.
    r.At(2, 2) = (f + n) / (f - n);
    // After the divide by w, z = n lands on -1 and z = f on 1. With n = 1 and f = 3 the row is 2z
    // - 3: z = 1 gives -1 / 1 = -1, and z = 3 gives 3 / 3 = 1.
    r.At(2, 3) = -2.0f * f * n / (f - n);
    // Copies z into w, so the later divide shrinks things with distance; the identity's 1 in the
    // corner must be cleared for that.
    r.At(3, 2) = 1.0f;
    r.At(3, 3) = 0.0f;
    return r;
}

// Maps each range linearly onto -1 to 1, so no pair of bounds may be equal. With l = 0 and rt = 10
// the x row is 0.2x - 1, taking 0 to -1 and 10 to 1. The bottom row stays 0 0 0 1, so w is
// unchanged.
Matrix4x4 Matrix4x4::Ortho(float l, float rt, float b, float t, float n, float f) {
    Matrix4x4 r;
    r.At(0, 0) = 2.0f / (rt - l);
    r.At(1, 1) = 2.0f / (t - b);
    r.At(2, 2) = 2.0f / (f - n);
    r.At(0, 3) = -(rt + l) / (rt - l);
    r.At(1, 3) = -(t + b) / (t - b);
    r.At(2, 3) = -(f + n) / (f - n);
    return r;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += At(row, k) * o.At(k, col);
            r.At(row, col) = s;
        }
    return r;
}

Vector4 Matrix4x4::operator*(Vector4 v) const {
    return {At(0, 0) * v.x + At(0, 1) * v.y + At(0, 2) * v.z + At(0, 3) * v.w,
            At(1, 0) * v.x + At(1, 1) * v.y + At(1, 2) * v.z + At(1, 3) * v.w,
            At(2, 0) * v.x + At(2, 1) * v.y + At(2, 2) * v.z + At(2, 3) * v.w,
            At(3, 0) * v.x + At(3, 1) * v.y + At(3, 2) * v.z + At(3, 3) * v.w};
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    Vector4 r = *this * Vector4(p, 1.0f);
    // The divide is skipped for w = 1, where it changes nothing, and for w = 0, where it would
    // give infinities; such a point comes back undivided.
    if (r.w != 0.0f && r.w != 1.0f) return {r.x / r.w, r.y / r.w, r.z / r.w};
    return r.XYZ();
}

// Ignores the bottom row, so it agrees with MultiplyPoint only when that row is 0 0 0 1, as TRS
// leaves it. A Perspective matrix needs MultiplyPoint.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    return {At(0, 0) * p.x + At(0, 1) * p.y + At(0, 2) * p.z + At(0, 3),
            At(1, 0) * p.x + At(1, 1) * p.y + At(1, 2) * p.z + At(1, 3),
            At(2, 0) * p.x + At(2, 1) * p.y + At(2, 2) * p.z + At(2, 3)};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {At(0, 0) * v.x + At(0, 1) * v.y + At(0, 2) * v.z,
            At(1, 0) * v.x + At(1, 1) * v.y + At(1, 2) * v.z,
            At(2, 0) * v.x + At(2, 1) * v.y + At(2, 2) * v.z};
}

// Divides the matrix of cofactors, already transposed, by the determinant. Transposing a matrix
// transposes its inverse too, so the flat formulas hold for column-major data as long as input and
// output share the layout.
Matrix4x4 Matrix4x4::Inverse() const {
    const float* a = Data();
    float inv[16];
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] + a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] + a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] + a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] - a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] + a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] + a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] - a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] + a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] - a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] - a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] + a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] - a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // Expands along a[0] to a[3], the first column, reusing cofactors computed above.
    float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    Matrix4x4 r;
    // The limit is absolute, so very small scales count as singular too: a uniform scale of 1e-7
    // has a determinant of 1e-21 and yields the identity.
    if (std::fabs(det) < 1e-20f) return r;
    float* out = &r.m[0][0];
    for (int i = 0; i < 16; ++i) out[i] = inv[i] / det;
    return r;
}

}  // namespace engine
