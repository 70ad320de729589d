#pragma once

// The Bullet side of one collider; only the physics sources include it.

#include <memory>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "engine/math/Vector3.h"

namespace engine {

class Mesh;
class Transform;

/// A collider's shape in its object's frame, the collision object that carries it, and the closed solids
/// that rays starting inside them pass out of without a hit.
struct ColliderShape {
    /// A face of a solid; the inside is where normal . p <= offset.
    struct Plane {
        btVector3 normal;
        btScalar offset;
    };
    using Solid = std::vector<Plane>;

    /// A box of the half extents, centred at centre (both already scaled).
    static std::unique_ptr<ColliderShape> Box(Vector3 halfExtents, Vector3 centre);
    /// The triangles of a mesh, vertices scaled; none when it has no whole triangle.
    static std::unique_ptr<ColliderShape> Triangles(const Mesh& mesh, Vector3 scale);
    /// Each connected part of the mesh as a convex solid, vertices scaled; none when it has no part.
    static std::unique_ptr<ColliderShape> ConvexParts(const Mesh& mesh, Vector3 scale);

    /// An object's world place (position and rotation; scale lives in the shapes).
    static btTransform PlaceOf(const Transform& transform);

    /// Whether a point of the shape's frame lies inside the solid of a part (index of a compound's child;
    /// 0 for a box). Always false for open triangles.
    bool Inside(int part, const btVector3& local) const;
    /// Whether a point of the shape's frame lies inside any solid.
    bool InsideAny(const btVector3& local) const;

    std::unique_ptr<btCollisionShape> shape;
    std::vector<std::unique_ptr<btCollisionShape>> parts;
    std::unique_ptr<btTriangleIndexVertexArray> triangleArray;
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    /// The shape's place in the object's frame.
    btTransform offset = btTransform::getIdentity();
    std::vector<Solid> solids;
    /// Of a compound: each child's place in the order its tree of bounds, as first built, gives children
    /// touching a shape (contacts are found in that order); the tree is rebuilt balanced afterwards.
    std::vector<int> childOrder;
    /// The world scale it was built for.
    Vector3 scale = Vector3::One();
    std::unique_ptr<btCollisionObject> object;
};

}  // namespace engine
