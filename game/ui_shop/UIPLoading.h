#pragma once

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "ui/UIPageCore.h"

/// The loading page shown while a scene switch runs: a picture of the scene being loaded, a progress bar with its
/// percentage.
class UIPLoading : public UIPageCore {
public:
    /// Progress from 0 to 1: the bar goes to its maximum times the progress, its text to the percentage.
    void SetProgress(float progress);
    /// Show the picture of the scene being loaded ("Loading_<scene>"), or the page's own when it has none.
    void SetSceneArt(const std::string& sceneName);
    /// Decode the scene's picture ahead, for a switch to it after a wait (a large picture takes a frame to decode).
    static void PrefetchSceneArt(const std::string& sceneName);

    engine::Slider* pSliderProgress() const { return mSliderProgress.Get(); }

protected:
    void OnCreateChild() override;
    void OnShow() override;

private:
    /// The scene's picture, if it has one.
    static std::optional<std::string> SceneArt(const std::string& sceneName);

    engine::Handle<engine::Slider> mSliderProgress;
    engine::Handle<engine::GameObject> mTextLoadProgress;
    engine::Handle<engine::Image> mImgArt;
};
