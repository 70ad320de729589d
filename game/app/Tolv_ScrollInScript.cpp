/*
 * Places a camera on a sphere around a target, given two angles and a distance. Start seeds the
 * angles x and y, Update changes the distance and applies the automatic turn straight to the
 * transform, and LateUpdate rebuilds the whole pose from x, y and distance while there is mouse
 * input. Without a target the pose is left alone.
 */
#include "app/Tolv_ScrollInScript.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/device/DeviceInfo.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/ComponentRegistry.h"

KIVO_REGISTER_COMPONENT(Tolv_ScrollInScript, "Tolv_ScrollInScript") {
    type.Field("MinDist", &Tolv_ScrollInScript::MinDist)
        .Field("MaxDist", &Tolv_ScrollInScript::MaxDist)
        .Field("target", &Tolv_ScrollInScript::target)
        .Field("distance", &Tolv_ScrollInScript::distance)
        .Field("xSpeed", &Tolv_ScrollInScript::xSpeed)
        .Field("ySpeed", &Tolv_ScrollInScript::ySpeed)
        .Field("yMinLimit", &Tolv_ScrollInScript::yMinLimit)
        .Field("yMaxLimit", &Tolv_ScrollInScript::yMaxLimit)
        .Field("OnKeyRotation", &Tolv_ScrollInScript::OnKeyRotation);
}

float Tolv_ScrollInScript::ClampAngle(float angle, float min, float max) {
    // With limits -20..80, 370 wraps to 10 and is kept, while -30 needs no wrap and is clamped to
    // -20. min must not exceed max, as std::clamp requires.
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return std::clamp(angle, min, max);
}

void Tolv_ScrollInScript::Start() {
    engine::Vector3 angles = transform()->EulerAngles();
    // The names cross over: x holds the turn about the y axis and y the tilt about the x axis,
    // which is why LateUpdate calls Euler(y, x, 0).
    x = angles.y;
    y = angles.x;
    if (auto* body = GetComponent<engine::Rigidbody>()) body->SetFreezeRotationAll(true);
}

void Tolv_ScrollInScript::Update() {
    float scroll = engine::Input::GetAxis("Mouse ScrollWheel");
    // The default distance of 10 lies beyond the default MaxDist of 8, so it lasts only until the
    // first wheel step: 10 - 0.1 = 9.9 is clamped to 8.
    if (scroll != 0.0f) distance = std::clamp(distance - scroll, MinDist, MaxDist);
    if (engine::Input::GetKeyDown(engine::KeyCode::Space)) rotateMe = !rotateMe;
    engine::Transform* t = target.Get();
    if (!rotateMe || !t) return;
    float dt = engine::Time::DeltaTime();
    engine::Transform* self = transform();
    engine::Vector3 centre = t->Position();
    // Turns the offset and the camera's own rotation by the same quaternion, so the target keeps
    // its place in view. The transform is read afresh on each call, so the second turn builds on
    // the first.
    auto orbit = [&](float degrees, engine::Vector3 axis) {
        engine::Quaternion q = engine::Quaternion::AngleAxis(degrees, axis);
        self->SetPosition(centre + q * (self->Position() - centre));
        self->SetRotation(q * self->Rotation());
    };
    orbit(OnKeyRotation.x * dt, engine::Vector3::Right());
    orbit(OnKeyRotation.y * dt, engine::Vector3::Up());
    engine::Vector3 e = self->EulerAngles();
    auto positive = [](float a) { return a < 0.0f ? a + 360.0f : a; };
    // The two turns together can add roll; rebuilding from pitch and yaw alone removes it.
    self->SetRotation(engine::Quaternion::Euler(positive(e.x), positive(e.y), 0.0f));
}

void Tolv_ScrollInScript::LateUpdate() {
    engine::Transform* t = target.Get();
    if (!t) return;
    bool moving = engine::Input::GetMouseButton(0) || engine::Input::GetAxis("Mouse ScrollWheel") != 0.0f;
    // The first pass needs no input, so that the camera gets placed at all. started is set only at
    // the end, so a cursor in the top strip postpones that placement.
    if (started && !moving) return;
    // The top strip of the screen belongs to the page bar.
    if (engine::Input::MousePosition().y >= static_cast<float>(engine::DeviceInfo::ScreenHeight()) - 70.0f) return;
    // With the default speed of 250, an axis value of 1 turns the camera by 1 * 250 * 0.02 = 5
    // degrees.
    x += engine::Input::GetAxis("Mouse X") * xSpeed * 0.02f;
    y -= engine::Input::GetAxis("Mouse Y") * ySpeed * 0.02f;
    y = ClampAngle(y, yMinLimit, yMaxLimit);
    engine::Quaternion rotation = engine::Quaternion::Euler(y, x, 0.0f);
    transform()->SetRotation(rotation);
    transform()->SetPosition(t->Position() + rotation * engine::Vector3{0.0f, 0.0f, -distance});
    started = true;
}
