/*
 * Declares the grid layout, whose setters mark the layout dirty and whose two layout passes share
 * one private routine, selected by axis.
 */
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

/// Children in cells of one size, filled row by row or column by column from a start corner.
class GridLayoutGroup : public LayoutGroup {
public:
    // The order matters: the placement code reads value % 2 as right and value / 2 as lower, so
    // reordering the names would move the start corner.
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Corner StartCorner() const { return mStartCorner; }
    void SetStartCorner(Corner c);
    Axis StartAxis() const { return mStartAxis; }
    void SetStartAxis(Axis a);
    Vector2 CellSize() const { return mCellSize; }
    void SetCellSize(Vector2 size);
    Vector2 Spacing() const { return mSpacing; }
    void SetSpacing(Vector2 spacing);
    Constraint GetConstraint() const { return mConstraint; }
    void SetConstraint(Constraint c);
    int ConstraintCount() const { return mConstraintCount; }
    void SetConstraintCount(int count);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

private:
    // Axis 0 sets only anchors and sizes; axis 1 sets positions on both axes.
    void SetCellsAlongAxis(int axis);

    Corner mStartCorner = Corner::UpperLeft;
    Axis mStartAxis = Axis::Horizontal;
    Vector2 mCellSize{100, 100};
    Vector2 mSpacing;
    Constraint mConstraint = Constraint::Flexible;
    // Ignored when Flexible; the setter keeps it at 1 or more.
    int mConstraintCount = 2;
};

}  // namespace engine
