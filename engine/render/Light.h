#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

/// A directional light shining along its transform's forward. The first enabled one lights the scene.
class Light : public Component {
public:
    /// The light of the scene, or none (then a default light from above-front is used).
    static Light* Active();

    Color color = Color::White();
    float intensity = 1.0f;
    /// Light that reaches faces turned away.
    Color ambient{0.35f, 0.35f, 0.38f, 1.0f};

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool WantsFrameCallbacks() const override { return false; }
};

}  // namespace engine
