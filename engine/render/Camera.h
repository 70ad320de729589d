#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/Texture.h"

namespace engine {

/// Looks along its transform's forward and draws the layers of its culling mask, in depth order.
class Camera : public Component {
public:
    enum class ClearFlags { Skybox, SolidColor, Depth, Nothing };

    /// Enabled cameras on active objects, sorted by depth (stable).
    static std::vector<Camera*> AllCameras();
    /// The first enabled camera tagged "MainCamera", else none.
    static Camera* Main();

    /// Projection for a target of the given pixel size.
    Matrix4x4 ProjectionMatrix(float aspect) const;
    /// World to camera space (camera space looks along +z).
    Matrix4x4 WorldToCameraMatrix() const;
    /// Whether the layer is in the culling mask.
    bool SeesLayer(int layer) const { return (cullingMask >> (layer & 31)) & 1u; }
    /// The pixel rect this camera draws to on a target of that size.
    Rect PixelRect(int32_t targetWidth, int32_t targetHeight) const;
    /// World point to screen pixels (x, y from the bottom left; z the distance in front).
    Vector3 WorldToScreenPoint(Vector3 world, int32_t screenWidth, int32_t screenHeight) const;
    /// Screen pixels (z the distance in front) to a world point.
    Vector3 ScreenToWorldPoint(Vector3 screen, int32_t screenWidth, int32_t screenHeight) const;

    bool orthographic = false;
    /// Vertical field of view in degrees.
    float fieldOfView = 60.0f;
    /// Half the vertical extent in world units when orthographic.
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    uint32_t cullingMask = 0xffffffffu;
    ClearFlags clearFlags = ClearFlags::SolidColor;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    float depth = 0.0f;
    /// Normalized viewport rect on the target.
    Rect rect{0, 0, 1, 1};
    /// Draw into this texture instead of the screen.
    std::shared_ptr<RenderTexture> targetTexture;

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool WantsFrameCallbacks() const override { return false; }
};

}  // namespace engine
