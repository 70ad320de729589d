/*
 * Appends quads, triangles, boxes and prisms to a mesh the caller owns, and writes meshes to disk.
 * The face helpers compare the normal given by the corner order with the outward direction, and
 * swap two corners when they disagree, before MeshBuilder adds the face. Prism is made of Quad and
 * Triangle calls and so inherits that check, while Box takes its winding from MeshBuilder.
 */
#include "MeshKit.h"

#include <stdexcept>
#include <string>

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFile.h"

namespace trackgen {

using engine::Vector3;

// Swapping b and d walks the same outline backwards (a, d, c, b), so the shape stays and only the
// front turns. The corners must follow the outline, and a, b and c alone decide the facing.
void MeshKit::Quad(engine::Mesh& mesh, Vector3 a, Vector3 b, Vector3 c, Vector3 d, engine::Color colour, Vector3 outward) {
    // MeshBuilder's front is where (b - a) x (c - a) points.
    if (Vector3::Dot(Vector3::Cross(b - a, c - a), outward) < 0.0f) std::swap(b, d);
    engine::MeshBuilder::AddQuad(mesh, a, b, c, d, colour);
}

void MeshKit::UvQuad(engine::Mesh& mesh, Vector3 a, Vector3 b, Vector3 c, Vector3 d, engine::Vector2 uv0, engine::Vector2 uv1,
                     engine::Color colour, Vector3 outward) {
    // Corners a, b, c, d take the uvs (u0, v0), (u0, v1), (u1, v1), (u1, v0).
    UvQuad(mesh, a, b, c, d, {engine::Vector2{uv0.x, uv0.y}, {uv0.x, uv1.y}, {uv1.x, uv1.y}, {uv1.x, uv0.y}}, colour, outward);
}

void MeshKit::UvQuad(engine::Mesh& mesh, Vector3 a, Vector3 b, Vector3 c, Vector3 d, const std::array<engine::Vector2, 4>& uvs,
                     engine::Color colour, Vector3 outward) {
    engine::Vector2 ta = uvs[0], tb = uvs[1], tc = uvs[2], td = uvs[3];
    if (Vector3::Dot(Vector3::Cross(b - a, c - a), outward) < 0.0f) {
        // Corners and uvs swap together, so a corner keeps its own coordinates when the winding
        // turns.
        std::swap(b, d);
        std::swap(tb, td);
    }
    // Taken before AddQuad, as the four uvs it appends from here on are then overwritten in corner
    // order.
    size_t first = mesh.uv.size();
    engine::MeshBuilder::AddQuad(mesh, a, b, c, d, colour);
    mesh.uv[first] = ta;
    mesh.uv[first + 1] = tb;
    mesh.uv[first + 2] = tc;
    mesh.uv[first + 3] = td;
}

void MeshKit::Triangle(engine::Mesh& mesh, Vector3 a, Vector3 b, Vector3 c, engine::Color colour, Vector3 outward) {
    if (Vector3::Dot(Vector3::Cross(b - a, c - a), outward) < 0.0f) std::swap(b, c);
    engine::MeshBuilder::AddTriangle(mesh, a, b, c, colour);
}

void MeshKit::Box(engine::Mesh& mesh, Vector3 centre, engine::Quaternion rotation, Vector3 size, engine::Color colour) {
    auto box = engine::MeshBuilder::Box(size, colour);
    for (Vector3& v : box->vertices) v = centre + rotation * v;
    // Normals are directions: they turn with the box but must not be shifted by centre.
    for (Vector3& n : box->normals) n = rotation * n;
    mesh.Append(*box);
}

void MeshKit::Prism(engine::Mesh& mesh, const std::vector<engine::Vector2>& outline, float depth, engine::Color colour) {
    float h = depth * 0.5f;
    engine::Vector2 centre;
    for (auto p : outline) centre = centre + p;
    centre = centre / static_cast<float>(outline.size());
    const size_t n = outline.size();
    for (size_t i = 0; i < n; ++i) {
        engine::Vector2 p = outline[i], q = outline[(i + 1) % n];
        Vector3 mid{(p.x + q.x) * 0.5f - centre.x, (p.y + q.y) * 0.5f - centre.y, 0.0f};
        // Side walls face away from the outline's middle; caps are fans from the middle (the outline is star-shaped).
        Vector3 edge{q.x - p.x, q.y - p.y, 0.0f};
        // The cross product is square to the edge but may point inwards, depending on the
        // outline's winding. For a bottom edge from (-1,-1) to (1,-1) about the origin it gives
        // (0,-2,0), which agrees with mid (0,-1,0); walked the other way it gives (0,2,0) and is
        // negated.
        Vector3 side = Vector3::Cross(edge, Vector3::Forward());
        if (Vector3::Dot(side, mid) < 0.0f) side = -side;
        Quad(mesh, {p.x, p.y, -h}, {q.x, q.y, -h}, {q.x, q.y, h}, {p.x, p.y, h}, colour, side);
        Triangle(mesh, {centre.x, centre.y, h}, {p.x, p.y, h}, {q.x, q.y, h}, colour, Vector3::Forward());
        Triangle(mesh, {centre.x, centre.y, -h}, {p.x, p.y, -h}, {q.x, q.y, -h}, colour, Vector3::Back());
    }
}

void MeshKit::Write(const engine::Mesh& mesh, const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    if (!engine::MeshFile::Write(mesh, file)) throw std::runtime_error("cannot write " + file.string());
}

void MeshKit::WriteCommon(const engine::Mesh& mesh, const std::filesystem::path& root, const std::string& name) {
    Write(mesh, root / "Tracks" / "Common" / (name + ".mesh"));
}

}  // namespace trackgen
