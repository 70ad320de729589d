/*
 * Shows loading progress over a scene's picture. SceneArt gives a sprite name only when a matching
 * png resolves, and both SetSceneArt and PrefetchSceneArt rely on it, so a scene without a picture
 * neither changes the image nor loads anything.
 */
#include "ui_shop/UIPLoading.h"

#include <algorithm>
#include <cmath>

#include "engine/render/SpriteAtlas.h"
#include "engine/resources/ResourcePath.h"
#include "engine/ui/Text.h"
#include "ui/UIPageRegistry.h"

KIVO_REGISTER_PAGE(UIPLoading);

void UIPLoading::OnCreateChild() {
    mSliderProgress = GetChildCtrl<engine::Slider>("Slider_Progress");
    if (engine::RectTransform* text = GetChildCtrl("Slider_Progress/Text_Progress"))
        mTextLoadProgress = engine::Handle<engine::GameObject>(text->gameObject());
    mImgArt = GetChildCtrl<engine::Image>("Image_Art");
}

std::optional<std::string> UIPLoading::SceneArt(const std::string& sceneName) {
    const std::string sprite = "Loading_" + sceneName;
    // The path is used only for this check; callers get the bare sprite name, such as
    // Loading_Desert for a scene named Desert.
    if (!engine::ResourcePath::Resolve("UISprites/" + sprite, {".png"})) return std::nullopt;
    return sprite;
}

void UIPLoading::SetSceneArt(const std::string& sceneName) {
    engine::Image* art = mImgArt.Get();
    if (auto sprite = SceneArt(sceneName); art && sprite) art->SetSprite(*sprite);
}

void UIPLoading::PrefetchSceneArt(const std::string& sceneName) {
    if (auto sprite = SceneArt(sceneName)) engine::SpriteAtlas::Instance().Prefetch(*sprite);
}

void UIPLoading::OnShow() {
    UIPageCore::OnShow();
    if (engine::GameObject* text = mTextLoadProgress.Get()) text->SetActive(true);
}

void UIPLoading::SetProgress(float progress) {
    if (engine::Slider* slider = mSliderProgress.Get()) slider->SetValue(slider->MaxValue() * progress);
    // The label is clamped and rounded, the slider value is not: 0.456 reads 46%, and 1.2 reads
    // 100%.
    if (engine::GameObject* text = mTextLoadProgress.Get())
        if (auto* label = text->GetComponent<engine::Text>())
            label->SetText(std::to_string(static_cast<int>(std::lround(std::clamp(progress, 0.0f, 1.0f) * 100.0f))) + "%");
}
