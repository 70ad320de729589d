/*
 * Draws one copy of a mesh as an instanced draw with one entry, whole because no ranges are given.
 */
#include "engine/render/GraphicsDevice.h"

#include "engine/render/Material.h"

namespace engine {

void GraphicsDevice::DrawMesh(const Mesh& mesh, const Material& material, const Matrix4x4& model, const DrawContext& ctx) {
    const MeshInstance instance{model, material.color};
    DrawMeshes(mesh, material, {&instance, 1}, {}, ctx);
}

}  // namespace engine
