#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Mesh.h"

namespace engine {

/// The sky as a low-poly dome round the eye: directions (unit length) with their colours worked out once per
/// look, the gradient from the horizon up to the zenith, soft clouds and the sun's halo, with the sun's disc
/// as a small fan in front of it. Drawing it costs a pixel no more than a plain colour.
class SkyDome {
public:
    /// The dome for a look under a light; rebuilt only when either changed. Never nullptr.
    const Mesh& For(const SkyLook& look, Vector3 lightDirection, Color lightColor);
    /// The sky's colour looking along a direction (unit length), sun disc aside.
    static Color ColorAlong(const SkyLook& look, Vector3 towardsSun, Color lightColor, Vector3 direction);

private:
    void Build(const SkyLook& look, Vector3 towardsSun, Color lightColor);

    std::unique_ptr<Mesh> mMesh;
    SkyLook mLook;
    Vector3 mLightDirection;
    Color mLightColor;
};

}  // namespace engine
