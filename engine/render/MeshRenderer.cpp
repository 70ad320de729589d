/*
 * Keeps enabled renderers in one shared list, in enabling order, and manages the first material
 * slot.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<MeshRenderer*>& Enabled() {
    static std::vector<MeshRenderer*> renderers;
    return renderers;
}

}  // namespace

const std::vector<MeshRenderer*>& MeshRenderer::AllRenderers() { return Enabled(); }

std::shared_ptr<Material> MeshRenderer::GetMaterial() {
    if (materials.empty() || !materials[0]) {
        // Adds a slot only to an empty list; further materials stay as they are.
        materials.resize(std::max<size_t>(materials.size(), 1));
        materials[0] = std::make_shared<Material>();
    }
    return materials[0];
}

void MeshRenderer::SetMaterial(std::shared_ptr<Material> material) {
    // A null material is stored too, and GetMaterial then replaces it with a default one.
    if (materials.empty()) materials.resize(1);
    materials[0] = std::move(material);
}

void MeshRenderer::OnEnable() { Enabled().push_back(this); }

void MeshRenderer::OnDisable() { std::erase(Enabled(), this); }

}  // namespace engine
