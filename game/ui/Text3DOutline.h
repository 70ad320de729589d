#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"

/// An outline for a 3D text: eight offset copies of it drawn just before it.
class Text3DOutline : public engine::Component {
public:
    /// Outline width factor.
    float distance = 1.0f;
    /// Outline colour; its alpha follows the square of the text's alpha.
    engine::Color outlineColor{0.0f, 0.0f, 0.0f, 1.0f};

    /// The unit direction of copy i (diagonals not normalised); zero for a negative i.
    static engine::Vector3 GetOffset(int32_t i);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Handle<engine::TextMesh> textMesh;
    engine::Handle<engine::MeshRenderer> meshRenderer;
    std::array<engine::Handle<engine::TextMesh>, 8> outlineTextMesh;
    std::array<engine::Handle<engine::MeshRenderer>, 8> outlineMeshRenderer;
};
