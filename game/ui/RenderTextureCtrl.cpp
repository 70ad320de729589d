/*
 * Renders models and scene views into textures, each through a camera of its own, and keeps the
 * units in a static list. Model units are stacked vertically: CameraOffset is the next free slot,
 * it grows by CameraOffsetUnit per unit, and DestroyRenderTexture moves later units down to close
 * a gap. Units created from an explicit camera position stand outside the stack and keep their
 * place. The list and the offset are static, so the create and destroy functions do not need the
 * component that Init makes.
 */
#include "ui/RenderTextureCtrl.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "foundation/Layer.h"

engine::Handle<RenderTextureCtrl> RenderTextureCtrl::instance;
std::vector<RenderTextureCtrl::UnitPtr> RenderTextureCtrl::m_RenderTextureUnitList;
// Height of the next free slot, counted from kBaseHeight.
float RenderTextureCtrl::CameraOffset = 0.0f;
const engine::Quaternion RenderTextureCtrl::m_IsometricCameraRota = engine::Quaternion::Euler({30.0f, 45.0f, 0.0f});

namespace {
// Previews live above this height, far above any scene.
constexpr float kBaseHeight = 1000.0f;
// The culling mask of the preview layer alone.
constexpr uint32_t kPreviewCullingMask = 1u << Layer::LAYER_UI_RENDER_TEX;

std::shared_ptr<engine::RenderTexture> NewTexture(int32_t w, int32_t h) {
    return std::make_shared<engine::RenderTexture>(w, h, "RenderTexture");
}

// Sets what both kinds of unit share; field of view, far plane and culling mask are left to the
// callers.
engine::Camera* AddPreviewCamera(engine::GameObject* go, const std::shared_ptr<engine::RenderTexture>& rt) {
    auto* camera = go->AddComponent<engine::Camera>();
    camera->clearFlags = engine::Camera::ClearFlags::SolidColor;
    camera->targetTexture = rt;
    return camera;
}
}  // namespace

// The first unit's camera stands at height 1000 and the second at 1000 + CameraOffsetUnit, which
// keeps the models of different units apart. A null model is allowed and gives a camera with
// nothing attached, which still takes up a slot.
RenderTextureCtrl::UnitPtr RenderTextureCtrl::CreateModelUnit(int32_t w, int32_t h, engine::GameObject* goToRender,
                                                               engine::Vector3 posOffset, engine::Vector3 rotaEuler,
                                                               bool turnCamera) {
    auto unit = std::make_shared<RenderTextureUnit>();
    m_RenderTextureUnitList.push_back(unit);
    unit->rt = NewTexture(w, h);
    engine::GameObject* go = engine::GameObject::Create("RenderTextureCam");
    go->transform()->SetPosition({0.0f, CameraOffset + kBaseHeight, 0.0f});
    if (turnCamera) go->transform()->SetLocalEulerAngles({26.565f, 45.0f, 0.0f});
    engine::Camera* camera = AddPreviewCamera(go, unit->rt);
    camera->fieldOfView = 6.7f;
    camera->farClipPlane = 60.0f;
    camera->cullingMask = kPreviewCullingMask;
    unit->goCamera = engine::Handle<engine::GameObject>(go);
    unit->camera = engine::Handle<engine::Camera>(camera);
    if (goToRender) {
        engine::Transform* model = goToRender->transform();
        unit->m_GOTransform = engine::Handle<engine::Transform>(model);
        // As a child of the camera, the model moves along when DestroyRenderTexture shifts the
        // camera down.
        model->SetParent(go->transform(), true);
        // Measured along the camera's own axes, so with turnCamera the same offset leads to a
        // different world position.
        model->SetLocalPosition(posOffset);
        // World angles, so the model faces the camera the same way whatever the camera's turn.
        model->SetEulerAngles(rotaEuler);
        // Children have to change layer too, because the camera draws this layer alone. The
        // previous layers are not saved here.
        goToRender->SetLayerRecursively(Layer::LAYER_UI_RENDER_TEX);
    }
    CameraOffset += CameraOffsetUnit;
    return unit;
}

RenderTextureCtrl::UnitPtr RenderTextureCtrl::CreateRenderTextureUnit(int32_t w, int32_t h, engine::GameObject* goToRender,
                                                                       engine::Vector3 posOffset, engine::Vector3 rotaEuler) {
    return CreateModelUnit(w, h, goToRender, posOffset, rotaEuler, true);
}

std::shared_ptr<engine::RenderTexture> RenderTextureCtrl::CreateRenderTexture(int32_t w, int32_t h,
                                                                               engine::GameObject* goToRender,
                                                                               engine::Vector3 posOffset,
                                                                               engine::Vector3 rotaEuler) {
    // The caller gets just the texture; the list keeps the unit alive, and DestroyRenderTexture
    // finds it again by that texture.
    return CreateModelUnit(w, h, goToRender, posOffset, rotaEuler, false)->rt;
}

// Looks at the scene from a given world pose. The culling mask stays at the camera's default, and
// no slot is taken, so CameraOffset does not change.
RenderTextureCtrl::UnitPtr RenderTextureCtrl::CreateRenderTexture(int32_t w, int32_t h, engine::Vector3 camPos,
                                                                   engine::Vector3 camRota) {
    auto unit = std::make_shared<RenderTextureUnit>();
    m_RenderTextureUnitList.push_back(unit);
    unit->rt = NewTexture(w, h);
    engine::GameObject* go = engine::GameObject::Create("RenderTextureCam");
    go->transform()->SetPosition(camPos);
    go->transform()->SetRotation(engine::Quaternion::Euler(camRota));
    engine::Camera* camera = AddPreviewCamera(go, unit->rt);
    camera->fieldOfView = 94.83f;
    camera->farClipPlane = 200.0f;
    unit->goCamera = engine::Handle<engine::GameObject>(go);
    unit->camera = engine::Handle<engine::Camera>(camera);
    // Keeps this camera in place when a model unit is removed, and keeps its own removal from
    // closing a gap that never existed.
    unit->m_ChangePosWhenOtherDestroy = false;
    return unit;
}

// The two size arguments are ignored: the quad is 1 by 1, so any other size has to come from its
// transform.
engine::GameObject* RenderTextureCtrl::CreateQuadForRenderTexture(std::shared_ptr<engine::RenderTexture> rt, int32_t, int32_t) {
    // The renderer has no sorting layers or shadows: the render queue alone orders the quad.
    engine::GameObject* go = engine::GameObject::Create("Quad");
    go->AddComponent<engine::MeshFilter>()->mesh = engine::MeshBuilder::Quad(1.0f, 1.0f);
    auto material = std::make_shared<engine::Material>("Sprites/Default");
    material->mainTexture = std::move(rt);
    material->renderQueue = 3001;
    go->AddComponent<engine::MeshRenderer>()->SetMaterial(material);
    return go;
}

// Example with three model units at 1000, 1000 + u and 1000 + 2u, where u is CameraOffsetUnit:
// removing the first moves the others to 1000 and 1000 + u, and CameraOffset drops from 3u to 2u,
// so the next unit lands at 1000 + 2u. A null or unknown texture does nothing.
void RenderTextureCtrl::DestroyRenderTexture(const std::shared_ptr<engine::RenderTexture>& rt) {
    if (!rt) return;
    auto found = std::find_if(m_RenderTextureUnitList.begin(), m_RenderTextureUnitList.end(),
                              [&](const UnitPtr& unit) { return unit->rt == rt; });
    if (found == m_RenderTextureUnitList.end()) return;
    // A copy of the shared pointer, so the unit outlives its list entry should that be erased
    // during Destroy.
    UnitPtr unit = *found;
    if (unit->m_ChangePosWhenOtherDestroy) {
        // Units are appended as they are created, so the model units after this one are those
        // standing higher.
        for (auto it = found + 1; it != m_RenderTextureUnitList.end(); ++it) {
            if (!(*it)->m_ChangePosWhenOtherDestroy) continue;
            if (engine::GameObject* cam = (*it)->goCamera.Get())
                cam->transform()->SetPosition(cam->transform()->Position() - engine::Vector3{0.0f, CameraOffsetUnit, 0.0f});
        }
        CameraOffset -= CameraOffsetUnit;
    }
    // Comes last because erasing from the list would invalidate the iterators used above.
    unit->Destroy();
}

void RenderTextureCtrl::Forget(const RenderTextureUnit* unit) {
    // Frees the unit if the list held the last reference to it.
    std::erase_if(m_RenderTextureUnitList, [unit](const UnitPtr& u) { return u.get() == unit; });
}

void RenderTextureCtrl::Init() {
    // Repeated calls do nothing while the instance is alive; the object is kept across loads so
    // that it stays so.
    if (instance) return;
    engine::GameObject* go = engine::GameObject::Create("[RenderTextureCtrl]");
    engine::GameObject::KeepAcrossLoads(go);
    instance = engine::Handle<RenderTextureCtrl>(go->AddComponent<RenderTextureCtrl>());
}

// Keeps the camera at a fixed angle and at posOffset, in world axes, from the model, updated each
// frame. The unit is taken by value, so the routine itself keeps it alive between frames. It ends
// once the camera or the model is gone.
engine::Routine RenderTextureCtrl::CorUpdateRenderCamera(UnitPtr unit, engine::Vector3 posOffset) {
    while (engine::GameObject* cam = unit->goCamera.Get()) {
        engine::Transform* model = unit->m_GOTransform.Get();
        if (!model) co_return;
        cam->transform()->SetRotation(m_IsometricCameraRota);
        cam->transform()->SetPosition(model->Position() + posOffset);
        co_await engine::WaitNextFrame{};
    }
}

KIVO_REGISTER_COMPONENT(RenderTextureCtrl, "RenderTextureCtrl") {}
