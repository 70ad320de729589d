#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Slider.h"
#include "ui/UIPageCore.h"

/// The loading page shown while a scene switch runs: a progress bar with its text.
class UIPLoading : public UIPageCore {
public:
    /// Progress from 0 to 1: the bar goes to its maximum times the progress.
    void SetProgress(float progress);

    engine::Slider* pSliderProgress() const { return mSliderProgress.Get(); }

protected:
    void OnCreateChild() override;
    void OnShow() override;

private:
    engine::Handle<engine::Slider> mSliderProgress;
    engine::Handle<engine::GameObject> mTextLoadProgress;
};
