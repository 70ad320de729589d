#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A box in the object's frame, scaled with the object.
class BoxCollider : public Collider {
public:
    Vector3 Center() const { return mCenter; }
    void SetCenter(Vector3 center);
    Vector3 Size() const { return mSize; }
    void SetSize(Vector3 size);

protected:
    std::unique_ptr<ColliderShape> BuildShape(Vector3 scale) const override;

private:
    Vector3 mCenter;
    Vector3 mSize = Vector3::One();
};

}  // namespace engine
