// Registrations of the core's own components.
#include "engine/core/Transform.h"
#include "engine/resources/ComponentRegistry.h"

// Registers the transform's local placement as three fields, each backed by a getter and a setter,
// with rotation exposed as Euler angles.
KIVO_REGISTER_COMPONENT(engine::Transform, "Transform") {
    type.Property("position", &engine::Transform::LocalPosition, &engine::Transform::SetLocalPosition)
        .Property("rotation", &engine::Transform::LocalEulerAngles, &engine::Transform::SetLocalEulerAngles)
        .Property("scale", &engine::Transform::LocalScale, &engine::Transform::SetLocalScale);
}
