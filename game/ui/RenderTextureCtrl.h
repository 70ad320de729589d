#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "ui/RenderTextureUnit.h"

/// 3D model previews for pages: each model is moved under a camera of its own, high above the scene on
/// the layer only that camera sees, and rendered into a texture the page shows in a raw image. Each
/// preview stands 10 units above the one made before it, so no preview camera sees another's model.
class RenderTextureCtrl : public engine::Component {
public:
    using UnitPtr = std::shared_ptr<RenderTextureUnit>;

    static constexpr float CameraOffsetUnit = 10.0f;
    /// The component made by Init; none at start.
    static engine::Handle<RenderTextureCtrl> instance;
    /// Every live preview, in creation order.
    static std::vector<UnitPtr> m_RenderTextureUnitList;
    /// Height of the next preview above 1000.
    static float CameraOffset;
    static const engine::Quaternion m_IsometricCameraRota;

    /// The preview pages use: the model under its own camera, rendering into a w x h texture.
    static UnitPtr CreateRenderTextureUnit(int32_t w, int32_t h, engine::GameObject* goToRender, engine::Vector3 posOffset,
                                           engine::Vector3 rotaEuler);
    /// The same with an unturned camera; only the texture is returned.
    static std::shared_ptr<engine::RenderTexture> CreateRenderTexture(int32_t w, int32_t h, engine::GameObject* goToRender,
                                                                       engine::Vector3 posOffset, engine::Vector3 rotaEuler);
    /// A free camera at a given place, without model, seeing every layer.
    static UnitPtr CreateRenderTexture(int32_t w, int32_t h, engine::Vector3 camPos, engine::Vector3 camRota);
    /// A quad showing the texture in the scene.
    static engine::GameObject* CreateQuadForRenderTexture(std::shared_ptr<engine::RenderTexture> rt, int32_t sortingLayerId,
                                                          int32_t sortingOrder);
    /// Destroy the preview of that texture and move the later previews down into its place.
    static void DestroyRenderTexture(const std::shared_ptr<engine::RenderTexture>& rt);
    /// Create the persistent object "[RenderTextureCtrl]" with the component, once.
    static void Init();
    /// Drop a unit from the list (its Destroy calls this).
    static void Forget(const RenderTextureUnit* unit);

    void OnInit() {}
    /// Every frame while the camera exists: isometric turn, placed at the model's position + posOffset.
    engine::Routine CorUpdateRenderCamera(UnitPtr unit, engine::Vector3 posOffset);

private:
    static UnitPtr CreateModelUnit(int32_t w, int32_t h, engine::GameObject* goToRender, engine::Vector3 posOffset,
                                   engine::Vector3 rotaEuler, bool turnCamera);
};
