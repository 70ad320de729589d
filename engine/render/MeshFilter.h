#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

/// Holds the mesh that the object's MeshRenderer draws.
class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> mesh;

protected:
    bool WantsFrameCallbacks() const override { return false; }
};

}  // namespace engine
