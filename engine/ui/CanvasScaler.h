#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

/// Sets its root canvas's scale factor from the screen size.
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode UiScaleMode() const { return mScaleMode; }
    void SetUiScaleMode(ScaleMode mode);
    ScreenMatchMode GetScreenMatchMode() const { return mMatchMode; }
    void SetScreenMatchMode(ScreenMatchMode mode);
    Vector2 ReferenceResolution() const { return mReferenceResolution; }
    void SetReferenceResolution(Vector2 size);
    /// 0 matches the width, 1 the height (MatchWidthOrHeight only).
    float MatchWidthOrHeight() const { return mMatch; }
    void SetMatchWidthOrHeight(float match);
    /// The factor used in ConstantPixelSize mode.
    float ConstantScaleFactor() const { return mConstantScale; }
    void SetConstantScaleFactor(float scale);
    float ReferencePixelsPerUnit() const { return mReferencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float ppu) { mReferencePixelsPerUnit = ppu; }

    /// The scale factor for a screen of the given pixel size.
    float ScaleFor(Vector2 screen) const;

protected:
    void OnEnable() override;
    bool WantsFrameCallbacks() const override { return false; }

private:
    void Apply();

    ScaleMode mScaleMode = ScaleMode::ConstantPixelSize;
    ScreenMatchMode mMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    Vector2 mReferenceResolution{800.0f, 600.0f};
    float mMatch = 0.0f;
    float mConstantScale = 1.0f;
    float mReferencePixelsPerUnit = 100.0f;
};

}  // namespace engine
