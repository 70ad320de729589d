/*
 * Gathers the children a layout group arranges and supplies the arithmetic for placing them. The
 * horizontal calculation fills the child list, so it has to run before anything reads
 * RectChildren. Totals stored through SetLayoutInputForAxis are what the size getters report to an
 * enclosing layout.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* LayoutGroup::Rect() const { return dynamic_cast<RectTransform*>(transform()); }

void LayoutGroup::SetPadding(RectOffset padding) {
    mPadding = padding;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor anchor) {
    mChildAlignment = anchor;
    SetDirty();
}

void LayoutGroup::SetDirty() {
    if (IsActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(Rect());
}

// SetDirty marks only while the group is active and enabled, so the parent is marked directly
// here.
void LayoutGroup::OnDisable() {
    if (RectTransform* rt = Rect(); rt && rt->ParentRect()) LayoutRebuilder::MarkLayoutForRebuild(rt->ParentRect());
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // Rebuilt only in the horizontal pass; the vertical pass works with the same raw pointers.
    mRectChildren.clear();
    GameObject* o = gameObject();
    for (size_t i = 0; i < o->ChildCount(); ++i) {
        GameObject* child = o->Child(i);
        auto* rt = dynamic_cast<RectTransform*>(child->transform());
        if (!rt || !child->ActiveInHierarchy() || LayoutUtility::IgnoresLayout(rt)) continue;
        mRectChildren.push_back(rt);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    (axis == 0 ? mTotalMin.x : mTotalMin.y) = totalMin;
    (axis == 0 ? mTotalPreferred.x : mTotalPreferred.y) = totalPreferred;
    (axis == 0 ? mTotalFlexible.x : mTotalFlexible.y) = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    // Relies on the anchors being numbered row by row, three to a row: value 5 gives 5 % 3 = 2, so
    // 1.0 across, and 5 / 3 = 1, so 0.5 down.
    int a = static_cast<int>(mChildAlignment);
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + (axis == 0 ? mPadding.Horizontal() : mPadding.Vertical());
    float available = axis == 0 ? Rect()->Size().x : Rect()->Size().y;
    // With 200 available, padding of 10 on both sides and content of 100, the surplus is 80 and
    // centred content starts at 10 + 40 = 50. Content that is too large makes the surplus
    // negative, so centring spills over both ends.
    float surplus = available - required;
    return (axis == 0 ? mPadding.left : mPadding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    if (!child) return;
    if (size < 0.0f) size = axis == 0 ? child->SizeDelta().x : child->SizeDelta().y;
    child->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

}  // namespace engine
