/*
 * Resizes the object's own rect to its minimum or preferred layout size, one axis at a time.
 * Changing a fit mode only queues a rebuild; the size is set when SetLayoutHorizontal and
 * SetLayoutVertical call Fit.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::SetHorizontalFit(FitMode mode) { mHorizontal = mode; SetDirty(); }
void ContentSizeFitter::SetVerticalFit(FitMode mode) { mVertical = mode; SetDirty(); }

void ContentSizeFitter::SetDirty() {
    if (IsActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(dynamic_cast<RectTransform*>(transform()));
}

void ContentSizeFitter::Fit(int axis) {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    FitMode mode = axis == 0 ? mHorizontal : mVertical;
    // An unconstrained axis keeps its size, as does an object without a RectTransform.
    if (!rt || mode == FitMode::Unconstrained) return;
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

}  // namespace engine
