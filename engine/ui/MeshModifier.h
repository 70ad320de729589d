#pragma once

#include "engine/core/Component.h"

namespace engine {

class VertexHelper;
class Graphic;

/// A component that rewrites the mesh of the graphic on its object (shadows, outlines).
class MeshModifier : public Component {
public:
    /// Change the mesh in place.
    virtual void ModifyMesh(VertexHelper& mesh) = 0;

protected:
    void OnEnable() override { MarkGraphic(); }
    void OnDisable() override { MarkGraphic(); }
    bool WantsFrameCallbacks() const override { return false; }
    /// Ask the graphic on this object to rebuild its mesh.
    void MarkGraphic();
};

}  // namespace engine
