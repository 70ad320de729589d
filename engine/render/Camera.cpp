/*
 * Keeps the process-wide list of enabled cameras and does the maths that takes points between
 * world, camera and pixel space. OnEnable and OnDisable maintain the list, AllCameras() copies and
 * sorts it, and Main() searches it. The two point conversions undo each other, sharing PixelRect()
 * for the viewport and WorldToCameraMatrix() for the pose.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// A function-local static is built on first use, so a camera enabled during static initialization
// still finds it.
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

std::vector<Camera*> Camera::AllCameras() {
    // The sort works on a copy, so the list keeps the order of enabling that Main() goes by.
    std::vector<Camera*> out = Enabled();
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}

Camera* Camera::Main() {
    for (Camera* c : Enabled())
        if (c->gameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

void Camera::OnEnable() { Enabled().push_back(this); }

void Camera::OnDisable() { std::erase(Enabled(), this); }

Matrix4x4 Camera::ProjectionMatrix(float aspect) const {
    if (orthographic) {
        float h = orthographicSize, w = orthographicSize * aspect;
        return Matrix4x4::Ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return Matrix4x4::Perspective(fieldOfView, aspect, nearClipPlane, farClipPlane);
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
    const Transform* t = transform();
    // The scale is left at one, so a scaled camera object does not stretch the view.
    return Matrix4x4::TRS(t->Position(), t->Rotation(), Vector3::One()).Inverse();
}

Rect Camera::PixelRect(int32_t targetWidth, int32_t targetHeight) const {
    float w = static_cast<float>(targetWidth), h = static_cast<float>(targetHeight);
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world, int32_t screenWidth, int32_t screenHeight) const {
    Rect px = PixelRect(screenWidth, screenHeight);
    Vector3 view = WorldToCameraMatrix().MultiplyPoint3x4(world);
    Vector4 clip = ProjectionMatrix(px.width / std::max(px.height, 1.0f)) * Vector4(view, 1.0f);
    // Keeps the division finite for points in the plane of the eye, where a perspective w is near
    // 0.
    float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    return {px.x + (clip.x / w * 0.5f + 0.5f) * px.width, px.y + (clip.y / w * 0.5f + 0.5f) * px.height, view.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen, int32_t screenWidth, int32_t screenHeight) const {
    Rect px = PixelRect(screenWidth, screenHeight);
    float aspect = px.width / std::max(px.height, 1.0f);
    float nx = (screen.x - px.x) / std::max(px.width, 1.0f) * 2.0f - 1.0f;
    float ny = (screen.y - px.y) / std::max(px.height, 1.0f) * 2.0f - 1.0f;
    Vector3 view;
    if (orthographic) {
        view = {nx * orthographicSize * aspect, ny * orthographicSize, screen.z};
    } else {
        // Half the view's height at that distance: at 60 degrees and z = 10, tan(30) * 10 = 5.77
        // units.
        float halfH = std::tan(fieldOfView * 0.5f * 3.14159265f / 180.0f) * screen.z;
        view = {nx * halfH * aspect, ny * halfH, screen.z};
    }
    return WorldToCameraMatrix().Inverse().MultiplyPoint3x4(view);
}

}  // namespace engine
