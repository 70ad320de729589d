/*
 * Computes the scale factor that a canvas on the same object pulls in during its refresh. Setters
 * that affect the factor end in Apply, which triggers that refresh, and the canvas then calls
 * ScaleFor with the screen size.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"

namespace engine {

float CanvasScaler::ScaleFor(Vector2 screen) const {
    if (mScaleMode == ScaleMode::ConstantPixelSize) return mConstantScale;
    if (mReferenceResolution.x <= 0.0f || mReferenceResolution.y <= 0.0f) return 1.0f;
    float sx = screen.x / mReferenceResolution.x;
    float sy = screen.y / mReferenceResolution.y;
    switch (mMatchMode) {
    // For a 1600 x 740 screen and an 800 x 600 reference the ratios are 2 and 1.23; the smaller
    // keeps at least the reference area visible.
    case ScreenMatchMode::Expand: return std::min(sx, sy);
    case ScreenMatchMode::Shrink: return std::max(sx, sy);
    case ScreenMatchMode::MatchWidthOrHeight:
    default: {
        // Blend in log space so halving and doubling weigh the same.
        float lx = std::log2(sx), ly = std::log2(sy);
        // Ratios 2 and 1 with match 0.5 have logs 1 and 0, giving 2^0.5, about 1.41.
        return std::pow(2.0f, lx + (ly - lx) * mMatch);
    }
    }
}

void CanvasScaler::Apply() {
    if (!IsActiveAndEnabled()) return;
    if (auto* canvas = GetComponent<Canvas>()) canvas->Refresh();
}

void CanvasScaler::OnEnable() { Apply(); }

void CanvasScaler::SetUiScaleMode(ScaleMode mode) {
    mScaleMode = mode;
    Apply();
}

void CanvasScaler::SetScreenMatchMode(ScreenMatchMode mode) {
    mMatchMode = mode;
    Apply();
}

void CanvasScaler::SetReferenceResolution(Vector2 size) {
    mReferenceResolution = size;
    Apply();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    mMatch = std::clamp(match, 0.0f, 1.0f);
    Apply();
}

void CanvasScaler::SetConstantScaleFactor(float scale) {
    mConstantScale = scale > 0.0f ? scale : 1.0f;
    Apply();
}

}  // namespace engine
