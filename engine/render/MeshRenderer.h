#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

/// Draws the object's MeshFilter mesh with its material.
class MeshRenderer : public Component {
public:
    /// Enabled renderers on active objects, in the order they were enabled.
    static const std::vector<MeshRenderer*>& AllRenderers();

    /// The first material (made on first use, so callers can edit it).
    std::shared_ptr<Material> GetMaterial();
    void SetMaterial(std::shared_ptr<Material> material);

    std::vector<std::shared_ptr<Material>> materials;
    /// The resource the first material's main texture was loaded from, as templates name it.
    std::string texturePath;

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool WantsFrameCallbacks() const override { return false; }
};

}  // namespace engine
