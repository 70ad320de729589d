#pragma once

#include "engine/core/Component.h"
#include "engine/ui/LayoutController.h"

namespace engine {

class RectTransform;

/// Sizes its own rect to the min or preferred size of the layout items on it.
class ContentSizeFitter : public Component, public LayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode HorizontalFit() const { return mHorizontal; }
    void SetHorizontalFit(FitMode mode);
    FitMode VerticalFit() const { return mVertical; }
    void SetVerticalFit(FitMode mode);

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    bool IsSelfController() const override { return true; }
    /// Queue a layout pass for this object.
    void SetDirty();

protected:
    void OnEnable() override { SetDirty(); }
    void OnRectTransformDimensionsChange() override { SetDirty(); }
    bool WantsFrameCallbacks() const override { return false; }

private:
    void Fit(int axis);

    FitMode mHorizontal = FitMode::Unconstrained;
    FitMode mVertical = FitMode::Unconstrained;
};

}  // namespace engine
