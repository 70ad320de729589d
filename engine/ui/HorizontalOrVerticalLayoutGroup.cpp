/*
 * Arranges children in a line, with one body of code serving both rows and columns through the
 * axis and isVertical arguments. CalcAlongAxis runs first and stores the minimum, preferred and
 * flexible totals for an axis; SetChildrenAlongAxis reads them back to decide how to shrink, grow
 * or align the children. Both take each child's figures from GetChildSizes, so measuring and
 * placing agree.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::SetSpacing(float spacing) { mSpacing = spacing; SetDirty(); }
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth(bool on) { mForceExpandWidth = on; SetDirty(); }
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight(bool on) { mForceExpandHeight = on; SetDirty(); }
void HorizontalOrVerticalLayoutGroup::SetChildControlWidth(bool on) { mControlWidth = on; SetDirty(); }
void HorizontalOrVerticalLayoutGroup::SetChildControlHeight(bool on) { mControlHeight = on; SetDirty(); }

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool control, bool forceExpand,
                                                    float& min, float& preferred, float& flexible) const {
    // An uncontrolled child is measured by its own size delta, so its minimum and preferred size
    // are equal.
    if (!control) {
        min = axis == 0 ? child->SizeDelta().x : child->SizeDelta().y;
        preferred = min;
        flexible = 0.0f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Applies to uncontrolled children too: their slot grows while they keep their size and are
    // aligned inside it.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float padding = axis == 0 ? Padding().Horizontal() : Padding().Vertical();
    bool control = axis == 0 ? mControlWidth : mControlHeight;
    bool expand = axis == 0 ? mForceExpandWidth : mForceExpandHeight;
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0.0f;
    // True when the axis is across the line: the width of a column or the height of a row. There
    // the largest child decides; along the line sizes add up.
    bool alongOtherAxis = isVertical ^ (axis == 1);
    for (RectTransform* child : RectChildren()) {
        float min, pref, flex;
        GetChildSizes(child, axis, control, expand, min, pref, flex);
        if (alongOtherAxis) {
            totalMin = std::max(min + padding, totalMin);
            totalPreferred = std::max(pref + padding, totalPreferred);
            totalFlexible = std::max(flex, totalFlexible);
        } else {
            totalMin += min + mSpacing;
            totalPreferred += pref + mSpacing;
            totalFlexible += flex;
        }
    }
    if (!alongOtherAxis && !RectChildren().empty()) {
        // The loop added a spacing after every child, including the last. Children of 50 and 80
        // with padding 10 and spacing 5 total 150, less 5 gives 145.
        totalMin -= mSpacing;
        totalPreferred -= mSpacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    float size = axis == 0 ? Rect()->Size().x : Rect()->Size().y;
    float padding = axis == 0 ? Padding().Horizontal() : Padding().Vertical();
    bool control = axis == 0 ? mControlWidth : mControlHeight;
    bool expand = axis == 0 ? mForceExpandWidth : mForceExpandHeight;
    float alignment = GetAlignmentOnAxis(axis);
    bool alongOtherAxis = isVertical ^ (axis == 1);
    if (alongOtherAxis) {
        float inner = size - padding;
        for (RectTransform* child : RectChildren()) {
            float min, pref, flex;
            GetChildSizes(child, axis, control, expand, min, pref, flex);
            // A child without flexibility stops at its preferred size, a flexible one fills the
            // inner space: with inner 200 and preferred 120 the results are 120 and 200.
            float required = Mathf::Clamp(inner, min, flex > 0.0f ? size : pref);
            float start = GetStartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                float own = axis == 0 ? child->SizeDelta().x : child->SizeDelta().y;
                // An uncontrolled child of 50 in a space of 200 moves by 150 * 0.5 = 75 when
                // centred.
                SetChildAlongAxis(child, axis, start + (required - own) * alignment);
            }
        }
        return;
    }
    float pos = axis == 0 ? Padding().left : Padding().top;
    float flexibleMultiplier = 0.0f;
    // Spare room is shared by flexible weight: a surplus of 60 over a total of 3 is 20 per unit,
    // so a child of weight 2 gains 40. With no weights the whole block is aligned instead.
    float surplus = size - TotalPreferred(axis);
    if (surplus > 0.0f) {
        if (TotalFlexible(axis) == 0.0f)
            pos = GetStartOffset(axis, TotalPreferred(axis) - padding);
        else
            flexibleMultiplier = surplus / TotalFlexible(axis);
    }
    float minMaxLerp = 0.0f;
    // Between the two totals all children shrink by the same fraction: size 150 between 100 and
    // 200 gives 0.5, so a child ranging from 40 to 100 gets 70. The test avoids dividing by zero
    // when the totals match.
    if (TotalMin(axis) != TotalPreferred(axis))
        minMaxLerp = Mathf::Clamp01((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)));
    for (RectTransform* child : RectChildren()) {
        float min, pref, flex;
        GetChildSizes(child, axis, control, expand, min, pref, flex);
        float childSize = Mathf::Lerp(min, pref, minMaxLerp) + flex * flexibleMultiplier;
        if (control) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            float own = axis == 0 ? child->SizeDelta().x : child->SizeDelta().y;
            SetChildAlongAxis(child, axis, pos + (childSize - own) * alignment);
        }
        // Advances by the slot, not the child's own size, so uncontrolled children do not drift
        // into the next slot.
        pos += childSize + mSpacing;
    }
}

}  // namespace engine
