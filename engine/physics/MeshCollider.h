#pragma once

#include <memory>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

namespace engine {

/// A triangle mesh, static ground and walls: rays and boxes meet its triangles from either side. With
/// convexParts each connected part of the mesh is taken as one closed convex solid instead (rails made
/// of boxes), which gives solid contacts and an inside that rays starting there ignore.
class MeshCollider : public Collider {
public:
    /// The mesh; none takes the object's MeshFilter mesh when the collider enters the world.
    std::shared_ptr<Mesh> SharedMesh() const { return mMesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    /// The resource path the mesh came from ("" for a mesh set in code).
    const std::string& MeshPath() const { return mMeshPath; }
    /// Load the mesh by resource path; "" clears it.
    void SetMeshPath(const std::string& path);
    bool ConvexParts() const { return mConvexParts; }
    void SetConvexParts(bool convexParts);

protected:
    std::unique_ptr<ColliderShape> BuildShape(Vector3 scale) const override;
    void OnEnable() override;

private:
    std::shared_ptr<Mesh> mMesh;
    std::string mMeshPath;
    bool mConvexParts = false;
};

}  // namespace engine
