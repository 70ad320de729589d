#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

/// Holds the mesh that the object's MeshRenderer draws.
class MeshFilter : public Component {
public:
    /// Load the mesh by resource path (a ".mesh" file or a primitive name such as "Box"); "" clears it.
    void SetMeshPath(const std::string& path);
    /// The resource path of the mesh ("" for a mesh set in code).
    const std::string& MeshPath() const { return mMeshPath; }

    std::shared_ptr<Mesh> mesh;

protected:
    bool WantsFrameCallbacks() const override { return false; }

private:
    std::string mMeshPath;
};

}  // namespace engine
