/*
 * Assembles the objects the UI stands on, setting their components in code rather than loading
 * them. The canvas comes from Tools and only gets its scaler settings here, while the camera and
 * event system are built from empty objects.
 */
#include "ui/UITools.h"

#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/StandaloneInputModule.h"
#include "ui/Tools.h"
#include "ui/UISystem.h"

engine::GameObject* UITools::CreateNewCanvas() {
    engine::GameObject* go = Tools::CreateNewCanvas_Camera();
    auto* scaler = go->GetComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // Expand uses the smaller of the two screen ratios, so the canvas never gets smaller than the
    // reference: a 1920 x 1080 screen gives min(1.2, 1.46) = 1.2 and a canvas of 1600 x 900.
    scaler->SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    scaler->SetReferenceResolution(ReferenceResolution);
    return go;
}

engine::GameObject* UITools::CreateNewCamera() {
    auto* go = engine::GameObject::Create("UICamera");
    go->transform()->SetPosition(engine::Vector3::Up() * 10000.0f);
    go->SetLayer(UISystem::UILayer());
    auto* camera = go->AddComponent<engine::Camera>();
    // Clearing only depth keeps the picture of cameras with a lower depth, so the UI is drawn over
    // it.
    camera->clearFlags = engine::Camera::ClearFlags::Depth;
    camera->depth = 100.0f;
    camera->orthographic = true;
    camera->orthographicSize = 10.0f;
    camera->cullingMask = 1u << UISystem::UILayer();
    return go;
}

engine::GameObject* UITools::CreateEventSystem() {
    if (engine::EventSystem::Current()) return nullptr;
    auto* go = engine::GameObject::Create("EventSystem");
    go->AddComponent<engine::EventSystem>();
    go->AddComponent<engine::StandaloneInputModule>();
    return go;
}

void UITools::DestroyImmediate(engine::GameObject* go) {
    if (go) engine::GameObject::Destroy(go);
}
