#include "ui/UITools.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "ui/UISystem.h"

namespace {
UITools::CameraSetup& CurrentCameraSetup() {
    static UITools::CameraSetup setup;
    return setup;
}
}  // namespace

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
    if (auto& setup = CurrentCameraSetup()) setup(go);
    return go;
}

engine::GameObject* UITools::CreateEventSystem() {
    if (engine::GameObject::Find("EventSystem")) return nullptr;
    return engine::GameObject::Create("EventSystem");
}

void UITools::DestroyImmediate(engine::GameObject* go) {
    if (go) engine::GameObject::Destroy(go);
}

void UITools::SetCameraSetup(CameraSetup setup) { CurrentCameraSetup() = std::move(setup); }
