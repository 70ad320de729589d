#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"

/// One model preview: the texture, the camera object "RenderTextureCam" with its camera, and the model.
class RenderTextureUnit {
public:
    /// Destroy the model (when there is one), the camera object and the texture, and leave the preview list.
    void Destroy();

    std::shared_ptr<engine::RenderTexture> rt;
    engine::Handle<engine::GameObject> goCamera;
    engine::Handle<engine::Camera> camera;
    /// The previewed model; none for a free camera.
    engine::Handle<engine::Transform> m_GOTransform;
    /// The camera moves down when an earlier preview is destroyed.
    bool m_ChangePosWhenOtherDestroy = true;
};
