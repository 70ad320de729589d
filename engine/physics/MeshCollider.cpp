/*
 * Chooses the mesh a collider stands for and turns it into a collision shape. The setters store
 * their value and report it through ShapeChanged(), while PhysicsWorld::Add calls BuildShape with
 * the object's absolute scale.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/physics/ColliderShape.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderLoaders.h"
#include "engine/resources/Resources.h"

namespace engine {

void MeshCollider::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    mMesh = std::move(mesh);
    mMeshPath.clear();
    ShapeChanged();
}

void MeshCollider::SetMeshPath(const std::string& path) {
    if (!path.empty() && !Resources::HasLoader<Mesh>()) RenderLoaders::Register();
    mMesh = path.empty() ? nullptr : Resources::Load<Mesh>(path);
    mMeshPath = path;
    ShapeChanged();
}

void MeshCollider::SetConvexParts(bool convexParts) {
    mConvexParts = convexParts;
    ShapeChanged();
}

std::unique_ptr<ColliderShape> MeshCollider::BuildShape(Vector3 scale) const {
    // With no shape, PhysicsWorld::Add leaves the collider out of the world.
    if (!mMesh) return nullptr;
    return mConvexParts ? ColliderShape::ConvexParts(*mMesh, scale) : ColliderShape::Triangles(*mMesh, scale);
}

void MeshCollider::OnEnable() {
    // A borrowed mesh is kept, so assigning the filter another mesh later is not followed here.
    if (!mMesh)
        if (auto* filter = GetComponent<MeshFilter>(); filter && filter->mesh) {
            mMesh = filter->mesh;
            ShapeChanged();
        }
    Collider::OnEnable();
}

}  // namespace engine
