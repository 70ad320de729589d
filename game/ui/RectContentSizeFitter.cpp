/*
 * Measures the bounding box of the active child rects, adds the padding, and reports the result as
 * layout sizes; the set steps then ask LayoutUtility for a size and apply it on each axis whose
 * fit mode is not Unconstrained. The input step has to run before the set steps, and the
 * horizontal set step before the vertical one, because the horizontal one clears the driven axes.
 * Changes of settings or children mark the layout dirty at once, while a change of the own
 * dimensions waits for the end of the frame.
 */
#include "ui/RectContentSizeFitter.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "ui/SetPropertyUtility.h"
#include "ui/Tools.h"

namespace {
// Returns a reference so that SetLayoutInputForAxis can assign through it; the const overload
// below serves the getters.
float& Axis(engine::Vector2& v, int axis) {
    if (axis == 0) return v.x;
    if (axis == 1) return v.y;
    throw std::out_of_range("Invalid Vector2 index!");
}

float Axis(const engine::Vector2& v, int axis) {
    if (axis == 0) return v.x;
    if (axis == 1) return v.y;
    throw std::out_of_range("Invalid Vector2 index!");
}
}  // namespace

void RectContentSizeFitter::padding(const engine::RectOffset& value) {
    if (SetPropertyUtility::SetStruct(m_Padding, value)) SetDirty();
}

void RectContentSizeFitter::horizontalFit(FitMode value) {
    if (SetPropertyUtility::SetStruct(m_HorizontalFit, value)) SetDirty();
}

void RectContentSizeFitter::verticalFit(FitMode value) {
    if (SetPropertyUtility::SetStruct(m_VerticalFit, value)) SetDirty();
}

engine::RectTransform* RectContentSizeFitter::rectTransform() {
    if (!m_Rect) m_Rect = dynamic_cast<engine::RectTransform*>(transform());
    return m_Rect;
}

// Example: children spanning x from -50 to 30 and from 10 to 90, with left and right padding of 5
// each, give a width of 90 - (-50) + 10 = 150. With no active child the box is zero and the
// padding alone remains.
void RectContentSizeFitter::CalculateLayoutInputHorizontal() {
    m_RectChildren.clear();
    engine::RectTransform* rt = rectTransform();
    // Without a rect the child list is left empty, but the totals keep the values of the previous
    // step.
    if (!rt) return;
    for (size_t i = 0; i < rt->ChildCount(); ++i) {
        auto* child = dynamic_cast<engine::RectTransform*>(rt->GetChild(i));
        if (child && child->gameObject()->ActiveInHierarchy()) m_RectChildren.push_back(child);
    }
    float xMin = 0.0f, yMin = 0.0f, xMax = 0.0f, yMax = 0.0f;
    for (size_t i = 0; i < m_RectChildren.size(); ++i) {
        engine::Rect r = Tools::GetRectTransformPixelRect(m_RectChildren[i]);
        // The first child seeds the bounds. Starting from the zeros would pull the origin into the
        // box: a lone child from 100 to 150 would measure 150 wide instead of 50.
        if (i == 0) {
            xMin = r.XMin();
            yMin = r.YMin();
            xMax = r.XMax();
            yMax = r.YMax();
            continue;
        }
        xMin = std::min(xMin, r.XMin());
        yMin = std::min(yMin, r.YMin());
        xMax = std::max(xMax, r.XMax());
        yMax = std::max(yMax, r.YMax());
    }
    float width = xMax - xMin + static_cast<float>(m_Padding.left + m_Padding.right);
    float height = yMax - yMin + static_cast<float>(m_Padding.top + m_Padding.bottom);
    // One value serves as min, preferred and flexible size, so this component's own report is the
    // same for MinSize and PreferredSize.
    SetLayoutInputForAxis(width, width, width, 0);
    SetLayoutInputForAxis(height, height, height, 1);
}

void RectContentSizeFitter::SetLayoutHorizontal() {
    // Cleared here because the horizontal step comes first; clearing in the vertical step would
    // lose the width mark just made.
    m_Tracker.Clear();
    HandleSelfFittingAlongAxis(0);
}

void RectContentSizeFitter::SetLayoutVertical() { HandleSelfFittingAlongAxis(1); }

void RectContentSizeFitter::HandleSelfFittingAlongAxis(int axis) {
    FitMode fit = axis == 0 ? m_HorizontalFit : m_VerticalFit;
    engine::RectTransform* rt = rectTransform();
    // An unconstrained axis keeps its size and is not marked as driven.
    if (fit == FitMode::Unconstrained || !rt) return;
    m_Tracker.Add(axis);
    float size = fit == FitMode::MinSize ? engine::LayoutUtility::GetMinSize(rt, axis)
                                         : engine::LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(axis == 0 ? engine::RectTransform::Axis::Horizontal : engine::RectTransform::Axis::Vertical,
                                  size);
}

float RectContentSizeFitter::GetTotalMinSize(int axis) const { return Axis(m_TotalMinSize, axis); }

float RectContentSizeFitter::GetTotalPreferredSize(int axis) const { return Axis(m_TotalPreferredSize, axis); }

float RectContentSizeFitter::GetTotalFlexibleSize(int axis) const { return Axis(m_TotalFlexibleSize, axis); }

void RectContentSizeFitter::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    Axis(m_TotalMinSize, axis) = totalMin;
    Axis(m_TotalPreferredSize, axis) = totalPreferred;
    Axis(m_TotalFlexibleSize, axis) = totalFlexible;
}

void RectContentSizeFitter::SetDirty() {
    if (IsActiveAndEnabled()) engine::LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

// Marks the rect directly, since the active check in SetDirty could drop the request while the
// component is being disabled.
void RectContentSizeFitter::OnDisable() {
    m_Tracker.Clear();
    engine::LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void RectContentSizeFitter::OnRectTransformDimensionsChange() {
    // Our own fitting changes our size: mark again only after the layout pass of this frame.
    if (!IsActiveAndEnabled() || m_DirtyPending) return;
    // Further size changes in the same frame find the flag set and start no second routine.
    m_DirtyPending = true;
    StartRoutine(DelayedSetDirty());
}

engine::Routine RectContentSizeFitter::DelayedSetDirty() {
    co_await engine::WaitForEndOfFrame{};
    // Lowered before marking, so a later size change can queue a new wait. SetDirty tests the
    // active state again, as it may have changed during the wait.
    m_DirtyPending = false;
    SetDirty();
}

KIVO_REGISTER_COMPONENT(RectContentSizeFitter, "RectContentSizeFitter") {
    // The numbers must match the values of FitMode.
    const std::vector<std::pair<std::string, int64_t>> modes = {{"Unconstrained", 0}, {"MinSize", 1}, {"PreferredSize", 2}};
    type.Enum("m_HorizontalFit", &RectContentSizeFitter::m_HorizontalFit, modes)
        .Enum("m_VerticalFit", &RectContentSizeFitter::m_VerticalFit, modes)
        .Accessor<int64_t>(
            "m_Padding.left", [](const RectContentSizeFitter& f) -> int64_t { return f.m_Padding.left; },
            [](RectContentSizeFitter& f, int64_t v) { f.m_Padding.left = static_cast<int>(v); })
        .Accessor<int64_t>(
            "m_Padding.right", [](const RectContentSizeFitter& f) -> int64_t { return f.m_Padding.right; },
            [](RectContentSizeFitter& f, int64_t v) { f.m_Padding.right = static_cast<int>(v); })
        .Accessor<int64_t>(
            "m_Padding.top", [](const RectContentSizeFitter& f) -> int64_t { return f.m_Padding.top; },
            [](RectContentSizeFitter& f, int64_t v) { f.m_Padding.top = static_cast<int>(v); })
        .Accessor<int64_t>(
            "m_Padding.bottom", [](const RectContentSizeFitter& f) -> int64_t { return f.m_Padding.bottom; },
            [](RectContentSizeFitter& f, int64_t v) { f.m_Padding.bottom = static_cast<int>(v); });
}
