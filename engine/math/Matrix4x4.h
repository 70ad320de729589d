#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector4.h"

namespace engine {

/// A 4x4 matrix, column vectors, stored column-major (m[col][row]) for OpenGL.
struct Matrix4x4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Matrix4x4 Identity() { return {}; }
    /// Translation, rotation and scale, applied scale first.
    static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);
    static Matrix4x4 Translate(Vector3 t);
    static Matrix4x4 Scale(Vector3 s);
    static Matrix4x4 Rotate(Quaternion r);
    /// Perspective projection to OpenGL clip space (fov in degrees, vertical).
    static Matrix4x4 Perspective(float fovDeg, float aspect, float zNear, float zFar);
    /// Orthographic projection to OpenGL clip space.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

    /// Element at row r, column c.
    float& At(int r, int c) { return m[c][r]; }
    float At(int r, int c) const { return m[c][r]; }

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector4 operator*(Vector4 v) const;
    /// Transform a point with perspective divide.
    Vector3 MultiplyPoint(Vector3 p) const;
    /// Transform a point by the affine part only.
    Vector3 MultiplyPoint3x4(Vector3 p) const;
    /// Transform a direction (no translation).
    Vector3 MultiplyVector(Vector3 v) const;
    /// General inverse (identity when singular).
    Matrix4x4 Inverse() const;
    const float* Data() const { return &m[0][0]; }
};

}  // namespace engine
