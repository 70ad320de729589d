#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

/// The air of a scene: the sky behind the cameras that clear to the skybox (a gradient from the horizon up to the
/// zenith, clouds and the sun's glow where the scene's light comes from), the fog that fades far things into the
/// horizon, and the hemisphere light: faces turned up take the sky's tint of the ambient light, faces turned down
/// the ground's. The first enabled one holds; without one the cameras clear to their colour and nothing is fogged.
class Atmosphere : public Component {
public:
    static Atmosphere* Active();

    Color zenith{0.36f, 0.72f, 0.96f, 1.0f};
    Color horizon{0.85f, 0.94f, 1.0f, 1.0f};
    /// Share of the sky under clouds (0: a clear sky).
    float clouds = 0.35f;
    /// The ambient light's tint on faces turned to the sky and to the ground.
    Color skyLight{1.1f, 1.1f, 1.15f, 1.0f};
    Color groundLight{0.75f, 0.72f, 0.68f, 1.0f};
    /// Fog from fogStart to fogEnd metres from the eye, towards fogColor; its alpha is the fog's strength at the end.
    Color fogColor{0.85f, 0.94f, 1.0f, 0.85f};
    float fogStart = 120.0f;
    float fogEnd = 900.0f;

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool WantsFrameCallbacks() const override { return false; }
};

}  // namespace engine
