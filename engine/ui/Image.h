#pragma once

#include <string>

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutItem.h"

namespace engine {

/// A sprite from an atlas, drawn simple, nine-sliced or partly filled.
class Image : public Graphic, public LayoutItem {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    /// Fill origins: Horizontal Left 0 / Right 1; Vertical Bottom 0 / Top 1; Radial90 corners
    /// BottomLeft 0, TopLeft 1, TopRight 2, BottomRight 3; Radial180 edges Bottom 0, Left 1, Top 2, Right 3;
    /// Radial360 Bottom 0, Right 1, Top 2, Left 3.

    /// Sprite name in the atlas ("" draws a plain quad of the colour).
    const std::string& Sprite() const { return mSprite; }
    void SetSprite(std::string name);
    /// A sprite drawn instead of the own one while set (a button's state); "" draws the own sprite again.
    const std::string& OverrideSprite() const { return mOverrideSprite; }
    void SetOverrideSprite(std::string name);
    /// The sprite drawn now: the override when set, else the own sprite.
    const std::string& ActiveSprite() const { return mOverrideSprite.empty() ? mSprite : mOverrideSprite; }
    Type GetType() const { return mType; }
    void SetType(Type type);
    FillMethod GetFillMethod() const { return mFillMethod; }
    void SetFillMethod(FillMethod method);
    /// 0 to 1.
    float FillAmount() const { return mFillAmount; }
    void SetFillAmount(float amount);
    bool FillClockwise() const { return mFillClockwise; }
    void SetFillClockwise(bool on);
    int FillOrigin() const { return mFillOrigin; }
    void SetFillOrigin(int origin);
    /// Whether a sliced image draws its centre.
    bool FillCenter() const { return mFillCenter; }
    void SetFillCenter(bool on);
    bool PreserveAspect() const { return mPreserveAspect; }
    void SetPreserveAspect(bool on);
    /// Resize the rect to the sprite's pixel size.
    void SetNativeSize();

    float PreferredWidth() const override;
    float PreferredHeight() const override;
    float MinWidth() const override { return 0.0f; }
    float MinHeight() const override { return 0.0f; }

protected:
    void OnPopulateMesh(VertexHelper& mesh) override;

private:
    void Simple(VertexHelper& mesh, Rect r, Rect uv);
    void Sliced(VertexHelper& mesh, Rect r, Rect uv);
    void Filled(VertexHelper& mesh, Rect r, Rect uv);

    std::string mSprite;
    std::string mOverrideSprite;
    Type mType = Type::Simple;
    FillMethod mFillMethod = FillMethod::Radial360;
    float mFillAmount = 1.0f;
    bool mFillClockwise = true;
    int mFillOrigin = 0;
    bool mFillCenter = true;
    bool mPreserveAspect = false;
};

}  // namespace engine
