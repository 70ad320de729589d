// Registrations of the physics components, so templates and scenes can carry them.
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {
namespace {

// Fields shared by the collider types. The material travels as its resource path: LoadResource
// stores the path in name, so what the getter returns can be given to the setter to load the same
// material again. No material reads as an empty string, and an empty string clears it.
template <typename T>
void DescribeCollider(ComponentTypeBuilder<T>& type) {
    // The template keyword is needed because the builder's type depends on T; without it the <
    // after Accessor would parse as less-than.
    type.Field("isTrigger", &T::isTrigger)
        .template Accessor<std::string>(
            "material", [](const T& c) { return c.sharedMaterial ? c.sharedMaterial->name : std::string(); },
            [](T& c, const std::string& path) { c.sharedMaterial = path.empty() ? nullptr : PhysicMaterial::Load(path); });
}

}  // namespace
}  // namespace engine

KIVO_REGISTER_COMPONENT(engine::Rigidbody, "Rigidbody") {
    using R = engine::Rigidbody;
    type.Field("mass", &R::mass)
        .Field("drag", &R::drag)
        .Field("angularDrag", &R::angularDrag)
        .Field("useGravity", &R::useGravity)
        .Field("isKinematic", &R::isKinematic)
        .Enum("constraints", &R::constraints,
              {{"None", R::None}, {"FreezePositionX", R::FreezePositionX}, {"FreezePositionY", R::FreezePositionY},
               {"FreezePositionZ", R::FreezePositionZ}, {"FreezeRotationX", R::FreezeRotationX}, {"FreezeRotationY", R::FreezeRotationY},
               {"FreezeRotationZ", R::FreezeRotationZ}, {"FreezePosition", R::FreezePosition}, {"FreezeRotation", R::FreezeRotation},
               {"FreezeAll", R::FreezeAll}});
}

KIVO_REGISTER_COMPONENT(engine::BoxCollider, "BoxCollider") {
    engine::DescribeCollider(type);
    type.Property("center", &engine::BoxCollider::Center, &engine::BoxCollider::SetCenter)
        .Property("size", &engine::BoxCollider::Size, &engine::BoxCollider::SetSize);
}

KIVO_REGISTER_COMPONENT(engine::MeshCollider, "MeshCollider") {
    engine::DescribeCollider(type);
    // The mesh is also carried as a path, so one set in code reads as an empty string. Both values
    // go through setters rather than raw fields, so that each change reaches ShapeChanged().
    type.Property("mesh", &engine::MeshCollider::MeshPath, &engine::MeshCollider::SetMeshPath)
        .Property("convexParts", &engine::MeshCollider::ConvexParts, &engine::MeshCollider::SetConvexParts);
}
