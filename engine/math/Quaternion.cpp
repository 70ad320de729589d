/*
 * Creates, combines and interpolates rotations held as quaternions, and converts them to and from
 * Euler angles and directions. Angles cross the interface in degrees and become radians only for
 * the trigonometry. The formulas rely on unit length, so results built from sums or matrix entries
 * pass through Normalized. q and -q are the same rotation, which the interpolation and angle
 * methods allow for.
 */
#include "engine/math/Quaternion.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

// The axis may have any length; one too short to normalize gives the identity. Example: 90 degrees
// about up gives s = sin(45 degrees) = 0.7071, hence (0, 0.7071, 0, 0.7071).
Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    Vector3 n = axis.Normalized();
    if (n.SqrMagnitude() == 0.0f) return Identity();
    float half = angle * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float ex, float ey, float ez) {
    // The rightmost factor acts first. EulerAngles relies on this exact order to take the angles
    // apart again.
    return AngleAxis(ey, Vector3::Up()) * AngleAxis(ex, Vector3::Right()) * AngleAxis(ez, Vector3::Forward());
}

// Multiplies by the same matrix that Matrix4x4::Rotate builds, and like it expects a unit
// quaternion.
Vector3 Quaternion::operator*(Vector3 v) const {
    float x2 = x * 2, y2 = y * 2, z2 = z * 2;
    float xx = x * x2, yy = y * y2, zz = z * z2;
    float xy = x * y2, xz = x * z2, yz = y * z2;
    float wx = w * x2, wy = w * y2, wz = w * z2;
    return {(1 - (yy + zz)) * v.x + (xy - wz) * v.y + (xz + wy) * v.z,
            (xy + wz) * v.x + (1 - (xx + zz)) * v.y + (yz - wx) * v.z,
            (xz - wy) * v.x + (yz + wx) * v.y + (1 - (xx + yy)) * v.z};
}

Vector3 Quaternion::EulerAngles() const {
    Quaternion q = Normalized();
    // Rotation matrix entries for R = Ry * Rx * Rz.
    float m02 = 2 * (q.x * q.z + q.y * q.w);
    float m12 = 2 * (q.y * q.z - q.x * q.w);
    float m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
    float m10 = 2 * (q.x * q.y + q.z * q.w);
    float m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
    float m00 = 1 - 2 * (q.y * q.y + q.z * q.z);
    float m20 = 2 * (q.x * q.z - q.y * q.w);
    // Rounding can push the sine just past 1, where asin would return NaN.
    float sx = Mathf::Clamp(-m12, -1.0f, 1.0f);
    float ax = std::asin(sx);
    float ay, az;
    // Near x = 90 or -90 degrees (beyond about 89.74), cos x is almost zero and the y and z turns
    // share one axis. Only their combination is defined then, so z is set to 0 and y carries the
    // whole turn.
    if (std::fabs(sx) < 0.99999f) {
        ay = std::atan2(m02, m22);
        az = std::atan2(m10, m11);
    } else {
        ay = std::atan2(-m20, m00);
        az = 0.0f;
    }
    auto wrap = [](float rad) {
        float d = rad * Mathf::Rad2Deg;
        // fmod keeps the sign, so -90 becomes 270 through the addition. The last test turns a tiny
        // negative angle, which would read as almost 360, into 0.
        d = std::fmod(d, 360.0f);
        if (d < 0) d += 360.0f;
        if (d >= 359.9999f) d = 0.0f;
        return d;
    };
    return {wrap(ax), wrap(ay), wrap(az)};
}

Quaternion Quaternion::Normalized() const {
    float m = std::sqrt(Dot(*this, *this));
    if (m < 1e-12f) return Identity();
    return {x / m, y / m, z / m, w / m};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() == 0.0f) return Identity();
    Vector3 r = Vector3::Cross(up, f).Normalized();
    // Up is zero or parallel to forward, so it cannot fix the roll; the direct turn from the
    // forward axis is used.
    if (r.SqrMagnitude() == 0.0f) return FromToRotation(Vector3::Forward(), f);
    Vector3 u = Vector3::Cross(f, r);
    // Columns r, u, f form the rotation matrix.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch solves first for a component that is not near zero, since s is four times it and
    // divides the rest. Example: looking backward gives diagonal -1, 1, -1 and trace -1, so the y
    // branch runs with s = 4 and yields (0, 1, 0, 0).
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.Normalized(), b = to.Normalized();
    float d = Vector3::Dot(a, b);
    if (d >= 1.0f - 1e-6f) return Identity();
    // Opposite directions make both the cross product and 1 + d vanish, so a half turn is made
    // about an axis perpendicular to a. Right serves as helper unless a lies along it.
    if (d <= -1.0f + 1e-6f) {
        Vector3 axis = Vector3::Cross(Vector3::Right(), a);
        if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::Up(), a);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    // The cross product and 1 + d are the sine and cosine of half the angle times one common
    // factor, which Normalized removes.
    return Quaternion{c.x, c.y, c.z, 1.0f + d}.Normalized();
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float cosom = Dot(a, b);
    // Negating b keeps its rotation but makes the path the shorter one.
    if (cosom < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosom = -cosom;
    }
    float s0, s1;
    // Near zero angle sinom would divide by almost nothing, so plain linear weights are used.
    if (cosom > 0.9995f) {
        s0 = 1.0f - t;
        s1 = t;
    } else {
        float omega = std::acos(cosom);
        float sinom = std::sin(omega);
        s0 = std::sin((1.0f - t) * omega) / sinom;
        s1 = std::sin(t * omega) / sinom;
    }
    return Quaternion{s0 * a.x + s1 * b.x, s0 * a.y + s1 * b.y, s0 * a.z + s1 * b.z, s0 * a.w + s1 * b.w}.Normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
        .Normalized();
}

// The dot product is the cosine of half the angle, hence the doubling. Rotations closer than about
// 0.16 degrees count as equal and give 0, which makes RotateTowards return its target exactly.
float Quaternion::Angle(Quaternion a, Quaternion b) {
    float d = std::fabs(Dot(a.Normalized(), b.Normalized()));
    if (d > 1.0f - 1e-6f) return 0.0f;
    return std::acos(Mathf::Clamp(d, -1.0f, 1.0f)) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // With 90 degrees left and maxDegrees 30, t is 1/3; the clamp prevents overshooting.
    return SlerpUnclamped(from, to, Mathf::Clamp01(maxDegrees / angle));
}

}  // namespace engine
