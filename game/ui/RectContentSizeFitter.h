#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutItem.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/RectTransform.h"

namespace engine {
template <typename T>
struct ComponentDescription;
}

/// Sizes its rect to the bounding box of its active children plus a padding: as a layout element it
/// reports that box as its min, preferred and flexible size, and as a self-controller it sets its own
/// size per axis to the min or the preferred size. It counts as a layout group, so a rebuild asked
/// for below it starts here.
class RectContentSizeFitter : public engine::Component, public engine::LayoutItem, public engine::LayoutController {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    /// Which size axes this component drives; cleared at each horizontal layout step.
    struct DrivenAxes {
        bool width = false;
        bool height = false;
        void Clear() { width = height = false; }
        void Add(int axis) { (axis == 0 ? width : height) = true; }
    };

    // Settings; writing a different value marks the layout dirty, an equal one does nothing.
    const engine::RectOffset& padding() const { return m_Padding; }
    void padding(const engine::RectOffset& value);
    FitMode horizontalFit() const { return m_HorizontalFit; }
    void horizontalFit(FitMode value);
    FitMode verticalFit() const { return m_VerticalFit; }
    void verticalFit(FitMode value);

    engine::RectTransform* rectTransform();
    /// The active children of the last layout input step.
    const std::vector<engine::RectTransform*>& rectChildren() const { return m_RectChildren; }
    const DrivenAxes& pTracker() const { return m_Tracker; }

    // Layout element: the horizontal step computes both axes.
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override {}
    float MinWidth() const override { return m_TotalMinSize.x; }
    float PreferredWidth() const override { return m_TotalPreferredSize.x; }
    float FlexibleWidth() const override { return m_TotalFlexibleSize.x; }
    float MinHeight() const override { return m_TotalMinSize.y; }
    float PreferredHeight() const override { return m_TotalPreferredSize.y; }
    float FlexibleHeight() const override { return m_TotalFlexibleSize.y; }
    int LayoutPriority() const override { return 0; }

    // Layout controller.
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    bool IsSelfController() const override { return true; }
    bool IsLayoutGroup() const override { return true; }

    /// One axis (0 x, 1 y) of the totals; another axis throws std::out_of_range "Invalid Vector2 index!".
    float GetTotalMinSize(int axis) const;
    float GetTotalPreferredSize(int axis) const;
    float GetTotalFlexibleSize(int axis) const;
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);

    /// Queue a layout rebuild of the own rect while active.
    void SetDirty();

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;
    void OnTransformChildrenChanged() override { SetDirty(); }
    bool WantsFrameCallbacks() const override { return false; }

private:
    friend struct engine::ComponentDescription<RectContentSizeFitter>;
    void HandleSelfFittingAlongAxis(int axis);
    engine::Routine DelayedSetDirty();

    engine::RectOffset m_Padding;
    FitMode m_HorizontalFit = FitMode::Unconstrained;
    FitMode m_VerticalFit = FitMode::Unconstrained;
    engine::RectTransform* m_Rect = nullptr;
    std::vector<engine::RectTransform*> m_RectChildren;
    DrivenAxes m_Tracker;
    engine::Vector2 m_TotalMinSize;
    engine::Vector2 m_TotalPreferredSize;
    engine::Vector2 m_TotalFlexibleSize;
    bool m_DirtyPending = false;
};
