/*
 * Builds the collision box by scaling size and centre with the object and passing half the size;
 * both setters report the shape as changed.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/ColliderShape.h"

namespace engine {

void BoxCollider::SetCenter(Vector3 center) {
    mCenter = center;
    ShapeChanged();
}

void BoxCollider::SetSize(Vector3 size) {
    mSize = size;
    ShapeChanged();
}

std::unique_ptr<ColliderShape> BoxCollider::BuildShape(Vector3 scale) const {
    return ColliderShape::Box(Vector3::Scale(mSize, scale) * 0.5f, Vector3::Scale(mCenter, scale));
}

}  // namespace engine
