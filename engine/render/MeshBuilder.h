#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

namespace engine {

/// Meshes built from parameters (the game has no model files). Every shape is centred on the origin
/// unless said otherwise and has flat normals, one colour and texture coordinates per face.
class MeshBuilder {
public:
    /// A box of the given size.
    static std::shared_ptr<Mesh> Box(Vector3 size, Color color = Color::White());
    /// A ramp: full height at +z, zero at -z, over the box of the given size standing on y = 0.
    static std::shared_ptr<Mesh> Wedge(Vector3 size, Color color = Color::White());
    /// An upright cylinder with caps, standing on y = 0.
    static std::shared_ptr<Mesh> Cylinder(float radius, float height, int32_t segments, Color color = Color::White());
    /// A flat strip along a centre line (at least two points), facing up; v runs along the length in metres.
    static std::shared_ptr<Mesh> RoadRibbon(const std::vector<Vector3>& centre, float width, Color color = Color::White());
    /// A quad in the xy plane facing -z (towards a default camera), uv 0..1.
    static std::shared_ptr<Mesh> Quad(float width, float height, Color color = Color::White());

    /// Append a quad given clockwise as seen from its front.
    static void AddQuad(Mesh& mesh, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color color);
    /// Append a triangle given clockwise as seen from its front.
    static void AddTriangle(Mesh& mesh, Vector3 a, Vector3 b, Vector3 c, Color color);
};

}  // namespace engine
