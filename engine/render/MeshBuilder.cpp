/*
 * Builds simple shapes by appending faces to a mesh. AddQuad and AddTriangle give each face its
 * own vertices and one normal, so edges between faces stay hard, and the solid shapes are put
 * together from them. RoadRibbon instead shares the two vertices at a point between neighbouring
 * segments and has the mesh compute its normals at the end. Both ways depend on the winding, since
 * normals follow from the order of the corners.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

Vector3 FaceNormal(Vector3 a, Vector3 b, Vector3 c) { return Vector3::Cross(b - a, c - a).Normalized(); }

}  // namespace

// The normal comes from a, b and c alone, so d should lie in their plane. Each per-vertex array
// grows by four, which keeps them aligned only if they had equal lengths before. Texture
// coordinates start at a with (0, 0) and put (0, 1) at b.
void MeshBuilder::AddQuad(Mesh& mesh, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color color) {
    auto base = static_cast<uint32_t>(mesh.vertices.size());
    Vector3 n = FaceNormal(a, b, c);
    for (Vector3 v : {a, b, c, d}) {
        mesh.vertices.push_back(v);
        mesh.normals.push_back(n);
        mesh.colors.push_back(color);
    }
    for (Vector2 t : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) mesh.uv.push_back(t);
    // Two triangles share the diagonal from a to c, and both keep the clockwise order.
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.triangles.push_back(base + i);
    mesh.MarkChanged();
}

void MeshBuilder::AddTriangle(Mesh& mesh, Vector3 a, Vector3 b, Vector3 c, Color color) {
    auto base = static_cast<uint32_t>(mesh.vertices.size());
    Vector3 n = FaceNormal(a, b, c);
    for (Vector3 v : {a, b, c}) {
        mesh.vertices.push_back(v);
        mesh.normals.push_back(n);
        mesh.colors.push_back(color);
    }
    for (Vector2 t : {Vector2(0, 0), Vector2(0.5f, 1), Vector2(1, 0)}) mesh.uv.push_back(t);
    for (uint32_t i : {0u, 1u, 2u}) mesh.triangles.push_back(base + i);
    mesh.MarkChanged();
}

std::shared_ptr<Mesh> MeshBuilder::Box(Vector3 size, Color color) {
    auto mesh = std::make_shared<Mesh>("Box");
    float x = size.x * 0.5f, y = size.y * 0.5f, z = size.z * 0.5f;
    Vector3 p[8] = {{-x, -y, -z}, {x, -y, -z}, {x, y, -z}, {-x, y, -z},
                    {-x, -y, z},  {x, -y, z},  {x, y, z},  {-x, y, z}};
    // Each face starts at a corner from which a, b, c, d runs clockwise seen from outside; a
    // changed order would turn its normal inwards. Six faces of four corners make 24 vertices, not
    // 8.
    AddQuad(*mesh, p[0], p[3], p[2], p[1], color);  // front (-z)
    AddQuad(*mesh, p[5], p[6], p[7], p[4], color);  // back (+z)
    AddQuad(*mesh, p[4], p[7], p[3], p[0], color);  // left (-x)
    AddQuad(*mesh, p[1], p[2], p[6], p[5], color);  // right (+x)
    AddQuad(*mesh, p[3], p[7], p[6], p[2], color);  // top (+y)
    AddQuad(*mesh, p[4], p[0], p[1], p[5], color);  // bottom (-y)
    return mesh;
}

std::shared_ptr<Mesh> MeshBuilder::Wedge(Vector3 size, Color color) {
    auto mesh = std::make_shared<Mesh>("Wedge");
    // Only x and z are halved, because the ramp stands on y = 0. A size of (2, 1, 4) slopes from y
    // = 0 at z = -2 up to y = 1 at z = 2.
    float x = size.x * 0.5f, h = size.y, z = size.z * 0.5f;
    Vector3 fl{-x, 0, -z}, fr{x, 0, -z}, bl{-x, 0, z}, br{x, 0, z}, tl{-x, h, z}, tr{x, h, z};
    AddQuad(*mesh, fl, tl, tr, fr, color);  // slope
    AddQuad(*mesh, br, tr, tl, bl, color);  // back wall
    AddQuad(*mesh, bl, fl, fr, br, color);  // bottom
    AddTriangle(*mesh, bl, tl, fl, color);  // left side
    AddTriangle(*mesh, fr, tr, br, color);  // right side
    return mesh;
}

std::shared_ptr<Mesh> MeshBuilder::Cylinder(float radius, float height, int32_t segments, Color color) {
    auto mesh = std::make_shared<Mesh>("Cylinder");
    // Fewer than three sides would enclose no volume.
    segments = std::max(segments, 3);
    // Angle 0 points along +z and a quarter turn along +x. Passing i equal to segments comes back
    // round to the start, which closes the side without a special case.
    auto at = [&](int32_t i, float y) {
        float a = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
        return Vector3(radius * std::sin(a), y, radius * std::cos(a));
    };
    for (int32_t i = 0; i < segments; ++i) {
        Vector3 b0 = at(i, 0), b1 = at(i + 1, 0), t0 = at(i, height), t1 = at(i + 1, height);
        // Angles grow clockwise seen from above, so side quads wind b1, t1, t0, b0 from outside.
        AddQuad(*mesh, b1, t1, t0, b0, color);
        // The caps are fans around the axis. The bottom one takes its rim points in the opposite
        // order, so that it faces down.
        AddTriangle(*mesh, Vector3(0, height, 0), t0, t1, color);
        AddTriangle(*mesh, Vector3(0, 0, 0), b1, b0, color);
    }
    return mesh;
}

std::shared_ptr<Mesh> MeshBuilder::RoadRibbon(const std::vector<Vector3>& centre, float width, Color color) {
    auto mesh = std::make_shared<Mesh>("RoadRibbon");
    if (centre.size() < 2) return mesh;
    float half = width * 0.5f, run = 0.0f;
    for (size_t i = 0; i < centre.size(); ++i) {
        // Each point looks towards the next one; the last has none and reuses the direction of the
        // segment before it.
        Vector3 dir = i + 1 < centre.size() ? centre[i + 1] - centre[i] : centre[i] - centre[i - 1];
        // Dropping y keeps the strip level across its width even on a slope. Heading along +z, the
        // side vector points to +x, so a width of 10 gives edges at x = -5 and x = 5 around the
        // centre.
        Vector3 side = Vector3::Cross(Vector3::Up(), Vector3(dir.x, 0, dir.z)).Normalized() * half;
        // Points 3 and then 4 metres apart get v = 0, 3 and 7, so a texture repeats by distance
        // and not by point.
        if (i > 0) run += Vector3::Distance(centre[i], centre[i - 1]);
        mesh->vertices.push_back(centre[i] - side);
        mesh->vertices.push_back(centre[i] + side);
        mesh->uv.push_back({0, run});
        mesh->uv.push_back({1, run});
        mesh->colors.push_back(color);
        mesh->colors.push_back(color);
        if (i > 0) {
            // Point i owns vertices 2i (left) and 2i + 1 (right), so b is the left vertex of the
            // previous point: for i = 1 the triangles are 0, 2, 3 and 0, 3, 1.
            auto b = static_cast<uint32_t>(2 * (i - 1));
            // left-prev, left-now, right-now / left-prev, right-now, right-prev: clockwise from above
            for (uint32_t t : {b, b + 2, b + 3, b, b + 3, b + 1}) mesh->triangles.push_back(t);
        }
    }
    // Also marks the mesh as changed, which the direct pushes above do not.
    mesh->RecalculateNormals();
    return mesh;
}

std::shared_ptr<Mesh> MeshBuilder::Quad(float width, float height, Color color) {
    auto mesh = std::make_shared<Mesh>("Quad");
    float x = width * 0.5f, y = height * 0.5f;
    AddQuad(*mesh, {-x, -y, 0}, {-x, y, 0}, {x, y, 0}, {x, -y, 0}, color);
    return mesh;
}

}  // namespace engine
