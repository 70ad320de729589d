/*
 * Builds Bullet shapes from boxes and meshes, and beside them the face planes that tell whether a
 * point is inside. A mesh becomes either one triangle shape, which gets no solids, or a compound
 * of its connected parts, each a box when BoxOf recognises one and a hull otherwise. The
 * ColliderShape owns the parts, vertices and indices its Bullet shapes point to, and a part has
 * the same index in solids, parts, childOrder and the compound. Scale is baked into the geometry,
 * so PlaceOf gives only rotation and position.
 */
#include "engine/physics/ColliderShape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>
#include <tuple>

#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"

namespace engine {
namespace {

btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }

// Rails and volumes are built of parts that share corner positions but not vertices (flat normals), so
// parts are found by welded positions.
class Welder {
public:
    // Rounds to a grid of 0.0001, so x = 1.00004 and x = 1 both give 10000 and can share an id.
    // Ids count up from 0 without gaps, because the map's size is read before the insertion and a
    // known position adds nothing.
    int Id(Vector3 p) {
        auto key = std::make_tuple(std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f));
        auto [it, added] = mIds.emplace(key, static_cast<int>(mIds.size()));
        return it->second;
    }

private:
    std::map<std::tuple<long, long, long>, int> mIds;
};

int FindRoot(std::vector<int>& parent, int i) {
    while (parent[i] != i) i = parent[i] = parent[parent[i]];
    return i;
}

// The cross product's length is twice the triangle's area, so this catches areas under about
// 0.0000005, whose normals would be mostly rounding error.
bool Degenerate(const btVector3& a, const btVector3& b, const btVector3& c) { return (b - a).cross(c - a).length2() < 1e-12f; }

// A part of eight corners whose faces lie in three pairs of opposite, orthogonal planes is a box: Bullet's
// box keeps its margin inside, so its surface is exact, where a hull's margin would stand out.
std::unique_ptr<btCollisionShape> BoxOf(const ColliderShape::Solid& solid, size_t corners, btTransform& place) {
    if (corners != 8) return nullptr;
    std::vector<std::pair<btVector3, std::pair<btScalar, btScalar>>> axes;  // normal, offsets of both faces
    for (const auto& plane : solid) {
        bool placed = false;
        for (auto& [axis, extent] : axes) {
            btScalar d = axis.dot(plane.normal);
            // A facing seen again, such as the second triangle of a square face, must lie in the
            // same plane; a second plane at another offset means the part is no box.
            if (d > 0.9999f) {
                placed = std::fabs(plane.offset - extent.first) < 1e-4f;
                if (!placed) return nullptr;
                break;
            }
            // The opposite face's offset is negated to measure along the first normal: faces at x
            // = 3 and x = 1 have offsets 3 and -1, giving extents 3 and 1, so a half size of 1 and
            // a centre at 2.
            if (d < -0.9999f) {
                extent.second = -plane.offset;
                placed = true;
                break;
            }
        }
        // A direction not met before opens an axis; NaN marks that its opposite face has not been
        // seen, and one left at the end rules out a box.
        if (!placed) axes.push_back({plane.normal, {plane.offset, std::numeric_limits<btScalar>::quiet_NaN()}});
    }
    if (axes.size() != 3) return nullptr;
    btVector3 half, centre(0, 0, 0);
    for (int i = 0; i < 3; ++i) {
        auto [axis, extent] = axes[i];
        if (std::isnan(extent.second) || std::fabs(axis.dot(axes[(i + 1) % 3].first)) > 1e-4f) return nullptr;
        half[i] = (extent.first - extent.second) * 0.5f;
        centre += axis * ((extent.first + extent.second) * 0.5f);
    }
    // A box is the same box mirrored: make the axes a rotation.
    if (axes[0].first.cross(axes[1].first).dot(axes[2].first) < 0) axes[2].first = -axes[2].first;
    // The axes are the columns, taking the box's own x, y and z to the part's face normals.
    // Flipping the third axis leaves centre right, since it was summed before the flip.
    btMatrix3x3 basis(axes[0].first.x(), axes[1].first.x(), axes[2].first.x(), axes[0].first.y(), axes[1].first.y(), axes[2].first.y(),
                      axes[0].first.z(), axes[1].first.z(), axes[2].first.z());
    place = btTransform(basis, centre);
    return std::make_unique<btBoxShape>(half);
}

}  // namespace

std::unique_ptr<ColliderShape> ColliderShape::Box(Vector3 halfExtents, Vector3 centre) {
    auto s = std::make_unique<ColliderShape>();
    btVector3 h(std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z));
    s->shape = std::make_unique<btBoxShape>(h);
    s->offset.setOrigin(ToBt(centre));
    Solid solid;
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {1.0f, -1.0f}) {
            // The planes are laid about the box's own centre, because offset carries the centre
            // and Collider::Contains undoes it before testing a point.
            btVector3 n(0, 0, 0);
            n[axis] = sign;
            solid.push_back({n, h[axis]});
        }
    s->solids.push_back(std::move(solid));
    return s;
}

std::unique_ptr<ColliderShape> ColliderShape::Triangles(const Mesh& mesh, Vector3 scale) {
    auto s = std::make_unique<ColliderShape>();
    for (Vector3 v : mesh.vertices) {
        Vector3 p = Vector3::Scale(v, scale);
        s->vertices.insert(s->vertices.end(), {p.x, p.y, p.z});
    }
    const size_t count = mesh.vertices.size();
    auto at = [&](uint32_t i) { return btVector3(s->vertices[i * 3], s->vertices[i * 3 + 1], s->vertices[i * 3 + 2]); };
    for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        uint32_t a = mesh.triangles[i], b = mesh.triangles[i + 1], c = mesh.triangles[i + 2];
        if (a >= count || b >= count || c >= count || Degenerate(at(a), at(b), at(c))) continue;
        s->indices.insert(s->indices.end(), {static_cast<int>(a), static_cast<int>(b), static_cast<int>(c)});
    }
    if (s->indices.empty()) return nullptr;
    // Bullet keeps these pointers instead of copying the data, so vertices and indices must not
    // grow or be freed while the shape is in use.
    s->triangleArray = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(s->indices.size() / 3), s->indices.data(), static_cast<int>(3 * sizeof(int)),
        static_cast<int>(count), s->vertices.data(), static_cast<int>(3 * sizeof(btScalar)));
    s->shape = std::make_unique<btBvhTriangleMeshShape>(s->triangleArray.get(), true);
    return s;
}

std::unique_ptr<ColliderShape> ColliderShape::ConvexParts(const Mesh& mesh, Vector3 scale) {
    const size_t count = mesh.vertices.size();
    std::vector<btVector3> points;
    Welder welder;
    std::vector<int> welded(count);
    for (size_t i = 0; i < count; ++i) {
        Vector3 p = Vector3::Scale(mesh.vertices[i], scale);
        welded[i] = welder.Id(p);
        // An id equal to the number of points is a new one, so points[id] is the first position
        // seen for that id.
        if (welded[i] == static_cast<int>(points.size())) points.push_back(ToBt(p));
    }
    std::vector<int> parent(points.size());
    std::iota(parent.begin(), parent.end(), 0);
    std::vector<std::array<int, 3>> faces;
    for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        uint32_t a = mesh.triangles[i], b = mesh.triangles[i + 1], c = mesh.triangles[i + 2];
        if (a >= count || b >= count || c >= count) continue;
        std::array<int, 3> f{welded[a], welded[b], welded[c]};
        if (Degenerate(points[f[0]], points[f[1]], points[f[2]])) continue;
        faces.push_back(f);
        // Joins the sets of the three corners, so faces sharing even a single welded corner end in
        // the same part.
        parent[FindRoot(parent, f[1])] = FindRoot(parent, f[0]);
        parent[FindRoot(parent, f[2])] = FindRoot(parent, f[0]);
    }
    if (faces.empty()) return nullptr;

    // Parts in the order their first face appears, so a part's index is stable for a given mesh.
    std::map<int, int> partOfRoot;
    std::vector<std::vector<int>> partFaces;
    for (size_t f = 0; f < faces.size(); ++f) {
        // Roots are final only once every face has been joined, which is why parts are not
        // numbered in the loop above.
        int root = FindRoot(parent, faces[f][0]);
        auto [it, added] = partOfRoot.emplace(root, static_cast<int>(partFaces.size()));
        if (added) partFaces.emplace_back();
        partFaces[it->second].push_back(static_cast<int>(f));
    }

    auto s = std::make_unique<ColliderShape>();
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(partFaces.size()));
    for (const auto& list : partFaces) {
        std::vector<int> used;
        for (int f : list) used.insert(used.end(), faces[f].begin(), faces[f].end());
        // Sorting lets unique drop the repeats: a box of 12 triangles lists 36 corners and ends
        // with 8, the count BoxOf asks for.
        std::sort(used.begin(), used.end());
        used.erase(std::unique(used.begin(), used.end()), used.end());
        btVector3 centroid(0, 0, 0);
        for (int p : used) centroid += points[p];
        centroid /= static_cast<btScalar>(used.size());
        Solid solid;
        for (int f : list) {
            const btVector3& a = points[faces[f][0]];
            btVector3 n = (points[faces[f][1]] - a).cross(points[faces[f][2]] - a).normalized();
            // Outward whatever the winding: the centroid of a convex part lies inside every face.
            if (n.dot(centroid - a) > 0) n = -n;
            solid.push_back({n, n.dot(a)});
        }
        btTransform place = btTransform::getIdentity();
        std::unique_ptr<btCollisionShape> part = BoxOf(solid, used.size(), place);
        if (!part) {
            auto hull = std::make_unique<btConvexHullShape>();
            for (int p : used) hull->addPoint(points[p], false);
            hull->recalcLocalAabb();
            hull->setMargin(0.01f);
            part = std::move(hull);
        }
        s->solids.push_back(std::move(solid));
        compound->addChildShape(place, part.get());
        s->parts.push_back(std::move(part));
    }
    // The tree of a compound built child by child along a track is a long chain whose every node bounds
    // the rest of the track: a car beside the rails visited most of it, for its contacts and for every ray.
    // Walk it once for the order of its children, then let Bullet rebuild it balanced.
    s->childOrder.assign(partFaces.size(), 0);
    if (btDbvt* tree = compound->getDynamicAabbTree(); tree && tree->m_root) {
        std::vector<const btDbvtNode*> stack{tree->m_root};
        int next = 0;
        while (!stack.empty()) {
            // The last node pushed is taken first, so childs[1] is numbered before childs[0]: with
            // leaves 0 and 1 under the root in that order, childOrder becomes 1, 0. The walk has
            // to come before optimizeTopDown, which rearranges the nodes.
            const btDbvtNode* n = stack.back();
            stack.pop_back();
            if (n->isinternal()) {
                stack.push_back(n->childs[0]);
                stack.push_back(n->childs[1]);
            } else {
                s->childOrder[static_cast<size_t>(n->dataAsInt)] = next++;
            }
        }
        tree->optimizeTopDown();
        // The list lives in the heap object that s owns, so its address stays the same when s is
        // handed to the caller; CompoundPairAlgorithm reads it from here.
        compound->setUserPointer(&s->childOrder);
    }
    s->shape = std::move(compound);
    return s;
}

btTransform ColliderShape::PlaceOf(const Transform& t) {
    Quaternion q = t.Rotation();
    Vector3 r = q * Vector3::Right(), u = q * Vector3::Up(), f = q * Vector3::Forward();
    return btTransform(btMatrix3x3(r.x, u.x, f.x, r.y, u.y, f.y, r.z, u.z, f.z), ToBt(t.Position()));
}

// A point exactly on a face counts as inside. An index outside the solids gives false, which is
// how open triangles, having none, answer.
bool ColliderShape::Inside(int part, const btVector3& local) const {
    if (part < 0 || part >= static_cast<int>(solids.size())) return false;
    for (const Plane& plane : solids[part])
        if (plane.normal.dot(local) > plane.offset) return false;
    return true;
}

bool ColliderShape::InsideAny(const btVector3& local) const {
    for (int i = 0; i < static_cast<int>(solids.size()); ++i)
        if (Inside(i, local)) return true;
    return false;
}

}  // namespace engine
