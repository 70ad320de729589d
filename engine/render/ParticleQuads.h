#pragma once

#include <memory>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace engine {

class Material;
class Mesh;
class ParticleSystem;

/// Turns a particle system's live particles into camera-facing quads for one camera.
class ParticleQuads {
public:
    /// Fill the mesh with one quad per particle in world space, spanned by the camera's right and up,
    /// sorted far to near for the view, coloured by the start colour fading out over each life.
    static void Build(const ParticleSystem& system, const Matrix4x4& view, Vector3 right, Vector3 up, Mesh& out);
    /// The same quads added after what the mesh holds (several systems drawn in one go); call MarkChanged after.
    static void Append(const ParticleSystem& system, const Matrix4x4& view, Vector3 right, Vector3 up, Mesh& out);
    /// The material of systems without one: soft white dots, alpha blended, unlit.
    static const std::shared_ptr<Material>& DefaultMaterial();
};

}  // namespace engine
