/*
 * Turns a series of ground points into a strip mesh of quads. AddSkidMark writes marks into a ring
 * of maxMarks slots, and each mark keeps the serial number of the one it continues. Adding a mark
 * just sets a dirty flag; LateUpdate, or StripMesh when someone asks, then rebuilds the whole mesh
 * from the ring. Awake creates that mesh, and until then StripMesh returns null.
 */
#include "engine/fx/SkidMarks.h"

#include <algorithm>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {

void SkidMarks::Awake() {
    mMesh = std::make_shared<Mesh>("SkidMarks");
    auto* filter = GetComponent<MeshFilter>();
    if (!filter) filter = gameObject()->AddComponent<MeshFilter>();
    filter->mesh = mMesh;
    if (!GetComponent<MeshRenderer>()) gameObject()->AddComponent<MeshRenderer>();
}

int32_t SkidMarks::AddSkidMark(Vector3 pos, Vector3 normal, float intensity, int32_t lastIndex) {
    if (intensity < 0.0f || maxMarks < 1) return -1;
    intensity = std::min(intensity, 1.0f);
    if (mMarks.size() != static_cast<size_t>(maxMarks)) mMarks.resize(maxMarks);
    // Just the newest mark can be continued; an older index, or any index after EndTrail, starts a
    // new strip.
    bool continues = lastIndex >= 0 && lastIndex == mOpen;
    Mark* last = continues ? &mMarks[lastIndex] : nullptr;
    // The stored position is already lifted by groundOffset, so the new point is lifted too before
    // measuring.
    if (last && Vector3::Distance(last->pos, pos + normal * groundOffset) < minDistance) return lastIndex;

    // With maxMarks 1024, the mark with serial 1024 lands in slot 0 and overwrites serial 0, the
    // oldest.
    auto index = static_cast<int32_t>(mAdded % maxMarks);
    Mark& m = mMarks[index];
    m.pos = pos + normal * groundOffset;
    m.normal = normal;
    m.intensity = intensity;
    m.serial = mAdded++;
    m.lastSerial = last ? last->serial : -1;
    m.tangent = last ? (m.pos - last->pos).Normalized() : Vector3::Zero();
    // Points across the direction of travel, half the width long: 0.1375 for a width of 0.275. A
    // strip's first mark has no direction yet, so its edges are set again when the second arrives.
    Vector3 side = Vector3::Cross(m.tangent, normal).Normalized() * (markWidth * 0.5f);
    m.left = m.pos + side;
    m.right = m.pos - side;
    if (last && last->lastSerial < 0) {
        // A strip's first mark learns its direction from the second.
        last->tangent = m.tangent;
        last->left = last->pos + side;
        last->right = last->pos - side;
    }
    mOpen = index;
    mDirty = true;
    return index;
}

void SkidMarks::EndTrail() { mOpen = -1; }

const std::shared_ptr<Mesh>& SkidMarks::StripMesh() {
    if (mDirty && mMesh) Rebuild();
    return mMesh;
}

// StripMesh comes first because it refreshes the mesh; each quad is two triangles.
int32_t SkidMarks::SegmentCount() { return static_cast<int32_t>(StripMesh() ? mMesh->TriangleCount() / 2 : 0); }

void SkidMarks::LateUpdate() {
    // Without drawn frames the flag stays set, and the work waits for StripMesh.
    if (mDirty && Renderer::FramesDrawn()) Rebuild();
}

void SkidMarks::Rebuild() {
    mDirty = false;
    Mesh& mesh = *mMesh;
    mesh.vertices.clear();
    mesh.normals.clear();
    mesh.colors.clear();
    mesh.uv.clear();
    mesh.triangles.clear();
    // Once per rebuild, not per point: the strip can hold thousands of points.
    const Matrix4x4 toLocal = transform()->WorldToLocalMatrix();
    const Quaternion toLocalRotation = Quaternion::Inverse(transform()->Rotation());
    for (const Mark& m : mMarks) {
        // With 1030 marks added and maxMarks 1024, serials 6 to 1029 survive. A mark continuing
        // serial 5 gives 1025 and is skipped, since that slot now holds a newer mark; one
        // continuing serial 6 gives 1024 and is drawn. Unused slots have lastSerial -1 and drop
        // out too.
        if (m.lastSerial < 0 || mAdded - m.lastSerial > maxMarks) continue;  // a strip's start, or its mark is gone
        const Mark& from = mMarks[m.lastSerial % maxMarks];
        auto base = static_cast<uint32_t>(mesh.vertices.size());
        // Corners go in as old left, old right, new left, new right. Intensity becomes vertex
        // alpha, so darkness blends from one mark to the next.
        for (const auto& [p, n, a, u] : {std::tuple{from.left, from.normal, from.intensity, Vector2{0, 0}},
                                         std::tuple{from.right, from.normal, from.intensity, Vector2{1, 0}},
                                         std::tuple{m.left, m.normal, m.intensity, Vector2{0, 1}},
                                         std::tuple{m.right, m.normal, m.intensity, Vector2{1, 1}}}) {
            mesh.vertices.push_back(toLocal.MultiplyPoint3x4(p));
            mesh.normals.push_back(toLocalRotation * n);
            mesh.colors.push_back({1, 1, 1, a});
            mesh.uv.push_back(u);
        }
        // Both triangles share the edge between corners 1 and 2 and wind the same way, so the quad
        // faces one side.
        mesh.triangles.insert(mesh.triangles.end(), {base, base + 2, base + 1, base + 2, base + 3, base + 1});
    }
    mesh.MarkChanged();
}

}  // namespace engine

KIVO_REGISTER_COMPONENT(engine::SkidMarks, "SkidMarks") {
    type.Field("maxMarks", &engine::SkidMarks::maxMarks)
        .Field("markWidth", &engine::SkidMarks::markWidth)
        .Field("groundOffset", &engine::SkidMarks::groundOffset)
        .Field("minDistance", &engine::SkidMarks::minDistance);
}
