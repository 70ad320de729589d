/*
 * Lays children out in equal cells. The two Calculate methods report how much room the grid wants,
 * and SetCellsAlongAxis then sizes the cells in the horizontal pass and places them on both axes
 * in the vertical one. A flexible grid derives its row count from the current width, so the
 * horizontal layout has to be settled before the vertical calculation runs. Every setter marks the
 * layout dirty.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

void GridLayoutGroup::SetStartCorner(Corner c) { mStartCorner = c; SetDirty(); }
void GridLayoutGroup::SetStartAxis(Axis a) { mStartAxis = a; SetDirty(); }
void GridLayoutGroup::SetCellSize(Vector2 size) { mCellSize = size; SetDirty(); }
void GridLayoutGroup::SetSpacing(Vector2 spacing) { mSpacing = spacing; SetDirty(); }
void GridLayoutGroup::SetConstraint(Constraint c) { mConstraint = c; SetDirty(); }
// At least 1, because the count is used as a divisor in the fixed modes.
void GridLayoutGroup::SetConstraintCount(int count) { mConstraintCount = std::max(1, count); SetDirty(); }

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int n = static_cast<int>(RectChildren().size());
    int minColumns = 0, preferredColumns = 0;
    if (mConstraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = mConstraintCount;
    } else if (mConstraint == Constraint::FixedRowCount) {
        // Seven children in 3 rows need ceil(2.33) = 3 columns. Taking off 0.001 keeps a whole
        // quotient with a tiny rounding excess from gaining an extra column.
        minColumns = preferredColumns = static_cast<int>(std::ceil(n / static_cast<float>(mConstraintCount) - 0.001f));
    } else {
        minColumns = 1;
        // Prefers a roughly square grid: 10 children give ceil(3.16) = 4 columns, while the
        // minimum stays at one.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    float pad = static_cast<float>(Padding().Horizontal());
    // N columns have only N - 1 gaps, hence the spacing taken off: 3 cells of 100 with spacing 10
    // and no padding need 110 * 3 - 10 = 320.
    SetLayoutInputForAxis(pad + (mCellSize.x + mSpacing.x) * minColumns - mSpacing.x,
                          pad + (mCellSize.x + mSpacing.x) * preferredColumns - mSpacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int n = static_cast<int>(RectChildren().size());
    int minRows = 0;
    if (mConstraint == Constraint::FixedColumnCount) {
        minRows = static_cast<int>(std::ceil(n / static_cast<float>(mConstraintCount) - 0.001f));
    } else if (mConstraint == Constraint::FixedRowCount) {
        minRows = mConstraintCount;
    } else {
        float width = Rect()->Size().x;
        // One spacing is added to the width because the last column has no gap after it: 320 wide
        // with cells of 100 and spacing 10 gives 330 / 110 = 3 columns. The 0.001 stops rounding
        // from losing a column that fits exactly.
        int cellCountX = std::max(1, static_cast<int>(std::floor((width - Padding().Horizontal() + mSpacing.x + 0.001f) / (mCellSize.x + mSpacing.x))));
        minRows = static_cast<int>(std::ceil(n / static_cast<float>(cellCountX)));
    }
    float minSpace = Padding().Vertical() + (mCellSize.y + mSpacing.y) * minRows - mSpacing.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = RectChildren();
    int n = static_cast<int>(children.size());
    if (axis == 0) {
        // The horizontal pass only sizes the cells; positions need both axes and come in the vertical pass.
        for (RectTransform* c : children) {
            c->SetAnchors({0, 1}, {0, 1});
            c->SetSizeDelta(mCellSize);
        }
        return;
    }
    Vector2 size = Rect()->Size();
    int cellCountX = 1, cellCountY = 1;
    if (mConstraint == Constraint::FixedColumnCount) {
        cellCountX = mConstraintCount;
        // Rounds up, so 7 children in 3 columns take 2 full rows and a third for the last child.
        if (n > cellCountX) cellCountY = n / cellCountX + (n % cellCountX > 0 ? 1 : 0);
    } else if (mConstraint == Constraint::FixedRowCount) {
        cellCountY = mConstraintCount;
        if (n > cellCountY) cellCountX = n / cellCountY + (n % cellCountY > 0 ? 1 : 0);
    } else {
        cellCountX = mCellSize.x + mSpacing.x <= 0 ? INT_MAX
                     : std::max(1, static_cast<int>(std::floor((size.x - Padding().Horizontal() + mSpacing.x + 0.001f) / (mCellSize.x + mSpacing.x))));
        cellCountY = mCellSize.y + mSpacing.y <= 0 ? INT_MAX
                     : std::max(1, static_cast<int>(std::floor((size.y - Padding().Vertical() + mSpacing.y + 0.001f) / (mCellSize.y + mSpacing.y))));
    }
    // Relies on the order of the Corner values: the remainder picks right over left and the
    // quotient lower over upper, so LowerLeft (2) gives 0 and 1.
    int cornerX = static_cast<int>(mStartCorner) % 2;
    int cornerY = static_cast<int>(mStartCorner) / 2;
    int perMain, actualX, actualY;
    auto ceilDiv = [](int a, int b) { return b > 0 ? (a + b - 1) / b : a; };
    if (mStartAxis == Axis::Horizontal) {
        perMain = cellCountX;
        // Limits the grid to the cells in use, so 2 children in a row with room for 5 are aligned
        // as a block of 2.
        actualX = std::clamp(cellCountX, 1, std::max(1, n));
        actualY = std::clamp(cellCountY, 1, std::max(1, ceilDiv(n, perMain)));
    } else {
        perMain = cellCountY;
        actualY = std::clamp(cellCountY, 1, std::max(1, n));
        actualX = std::clamp(cellCountX, 1, std::max(1, ceilDiv(n, perMain)));
    }
    Vector2 required{actualX * mCellSize.x + (actualX - 1) * mSpacing.x, actualY * mCellSize.y + (actualY - 1) * mSpacing.y};
    Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < n; ++i) {
        // With 3 cells per row, child 5 lands at x = 2, y = 1; a right-hand start corner then
        // mirrors x to 3 - 1 - 2 = 0.
        int x = mStartAxis == Axis::Horizontal ? i % perMain : i / perMain;
        int y = mStartAxis == Axis::Horizontal ? i / perMain : i % perMain;
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        SetChildAlongAxis(children[static_cast<size_t>(i)], 0, start.x + (mCellSize.x + mSpacing.x) * x, mCellSize.x);
        SetChildAlongAxis(children[static_cast<size_t>(i)], 1, start.y + (mCellSize.y + mSpacing.y) * y, mCellSize.y);
    }
}

}  // namespace engine
