#include "ui/UITools.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "ui/UISystem.h"

engine::GameObject* UITools::CreateNewCanvas() {
    auto* rt = engine::RectTransform::Create("UIRoot");
    auto* go = rt->gameObject();
    go->SetLayer(UISystem::UILayer());
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
    canvas->SetPixelPerfect(true);
    auto* scaler = go->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    scaler->SetReferenceResolution(ReferenceResolution);
    go->AddComponent<engine::GraphicRaycaster>();
    return go;
}

engine::GameObject* UITools::CreateNewCamera() {
    auto* go = engine::GameObject::Create("UICamera");
    go->transform()->SetPosition(engine::Vector3::Up() * 10000.0f);
    go->SetLayer(UISystem::UILayer());
    auto* camera = go->AddComponent<engine::Camera>();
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
