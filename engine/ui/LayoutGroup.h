#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutItem.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

/// Base of the layout groups: places the active children that take part in layout inside the padded
/// rect, and reports the totals it needs to its own parent layout.
class LayoutGroup : public Component, public LayoutItem, public LayoutController {
public:
    RectOffset Padding() const { return mPadding; }
    void SetPadding(RectOffset padding);
    TextAnchor ChildAlignment() const { return mChildAlignment; }
    void SetChildAlignment(TextAnchor anchor);

    void CalculateLayoutInputHorizontal() override;
    float MinWidth() const override { return mTotalMin.x; }
    float PreferredWidth() const override { return mTotalPreferred.x; }
    float FlexibleWidth() const override { return mTotalFlexible.x; }
    float MinHeight() const override { return mTotalMin.y; }
    float PreferredHeight() const override { return mTotalPreferred.y; }
    float FlexibleHeight() const override { return mTotalFlexible.y; }
    bool IsLayoutGroup() const override { return true; }

    /// Queue a layout pass for this group.
    void SetDirty();

protected:
    RectTransform* Rect() const;
    const std::vector<RectTransform*>& RectChildren() const { return mRectChildren; }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float TotalMin(int axis) const { return axis == 0 ? mTotalMin.x : mTotalMin.y; }
    float TotalPreferred(int axis) const { return axis == 0 ? mTotalPreferred.x : mTotalPreferred.y; }
    float TotalFlexible(int axis) const { return axis == 0 ? mTotalFlexible.x : mTotalFlexible.y; }
    /// Where content of the required size starts along the axis, by the child alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    /// 0, 0.5 or 1 along the axis (0 is left or top).
    float GetAlignmentOnAxis(int axis) const;
    /// Place a child from the left (axis 0) or top (axis 1) edge; with a size below 0 the size is kept.
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size = -1.0f);

    void OnEnable() override { SetDirty(); }
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override { SetDirty(); }
    void OnTransformChildrenChanged() override { SetDirty(); }
    bool WantsFrameCallbacks() const override { return false; }

private:
    RectOffset mPadding;
    TextAnchor mChildAlignment = TextAnchor::UpperLeft;
    std::vector<RectTransform*> mRectChildren;
    Vector2 mTotalMin, mTotalPreferred, mTotalFlexible;
};

}  // namespace engine
