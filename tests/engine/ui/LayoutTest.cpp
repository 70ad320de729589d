/*
 * Checks layout groups, the size fitter and the rebuild queue by comparing child rects with
 * hand-computed positions. A test builds boxes in the inherited UI scene, adds a group and
 * children, and then either steps the runtime, which runs queued rebuilds, or forces one rebuild
 * directly. PlacedIn turns the engine's pivot-based, y-up coordinates into distances from the
 * parent's upper-left corner, and ExpectPlaced compares those. Setting a property only queues
 * work, so a rect read before the next step or forced rebuild can still hold the old layout.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/SpriteLookup.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;

namespace {

struct Placed {
    float x, y, w, h;  // x from the parent's left edge, y from its top edge (down is positive)
};

// The child's local position is that of its pivot, so adding the rect's own offset gives its
// edges. In a 400 x 100 parent with its pivot at the lower left, a centre-pivot child of 50 x 90
// at (35, 50) gives x = 35 - 25 - 0 = 10 and y = 100 - (50 + 45) = 5.
Placed PlacedIn(RectTransform* child) {
    Rect pr = child->ParentRect()->GetRect();
    Rect r = child->GetRect();
    Vector3 p = child->LocalPosition();
    return {p.x + r.x - pr.x, pr.YMax() - (p.y + r.YMax()), r.width, r.height};
}

void ExpectPlaced(RectTransform* child, Placed e, const std::string& what) {
    Placed a = PlacedIn(child);
    EXPECT_NEAR(a.x, e.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, e.y, 1e-3f) << what;
    EXPECT_NEAR(a.w, e.w, 1e-3f) << what;
    EXPECT_NEAR(a.h, e.h, 1e-3f) << what;
}

struct LayoutTest : ::testing::Test, test::UiTestScene {
    // A negative size is the "not set" value and goes to the LayoutElement as it is. With all
    // three left at -1 no LayoutElement is added, so the child's preferred size must come from
    // another component, as with the icon's Image below.
    RectTransform* Child(RectTransform* parent, const char* name, float prefW = -1, float prefH = -1, float flexW = -1) {
        RectTransform* rt = RectTransform::Create(name, parent);
        if (prefW >= 0 || prefH >= 0 || flexW >= 0) {
            auto* le = rt->gameObject()->AddComponent<LayoutElement>();
            le->SetPreferredWidth(prefW);
            le->SetPreferredHeight(prefH);
            le->SetFlexibleWidth(flexW);
        }
        return rt;
    }
};

}  // namespace

TEST_F(LayoutTest, HorizontalGroupPlacesChildrenByPreferredAndFlexibleSizes) {
    RectTransform* row = Box("row", 0, 0, 400, 100);
    auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->SetPadding({10, 10, 5, 5});
    group->SetSpacing(20);
    // With expansion on, the fixed children would share the spare width too, and b would not get
    // all of it.
    group->SetChildForceExpandWidth(false);
    RectTransform* a = Child(row, "a", 50, 30);
    RectTransform* b = Child(row, "b", 100, 40, 1);
    RectTransform* c = Child(row, "c", 50, 30);
    runtime.Step(0.016f);  // the queued rebuild runs in the render slot
    // Free space 400 - 20 - 40 - 200 = 140 goes to the one flexible child.
    ExpectPlaced(a, {10, 5, 50, 90}, "a");
    // b starts after padding, a and one spacing (10 + 50 + 20 = 80) and is 100 + 140 = 240 wide,
    // which puts c at 80 + 240 + 20 = 340. The height is the row's 100 less 5 above and below, not
    // the preferred 40.
    ExpectPlaced(b, {80, 5, 240, 90}, "b");
    ExpectPlaced(c, {340, 5, 50, 90}, "c");
    // The group's own preferred width, 260, adds up preferred sizes, spacing and padding. The 140
    // handed to b is not part of it.
    EXPECT_FLOAT_EQ(group->PreferredWidth(), 10 + 50 + 20 + 100 + 20 + 50 + 10);

    // Without expansion or flexible children, the alignment places the block.
    b->gameObject()->GetComponent<LayoutElement>()->SetFlexibleWidth(-1);
    group->SetChildAlignment(TextAnchor::MiddleRight);
    // Once the group stops controlling the height, children keep the 90 that the previous pass
    // gave them and do not fall back to their preferred 30 or 40.
    group->SetChildControlHeight(false);
    runtime.Step(0.016f);
    ExpectPlaced(a, {400 - 10 - 240, 5, 50, 90}, "a right-aligned, own height kept");
    ExpectPlaced(c, {400 - 10 - 50, 5, 50, 90}, "c");

    // A child leaving the layout closes the gap.
    b->gameObject()->SetActive(false);
    runtime.Step(0.016f);
    // The remaining block is 50 + 20 + 50 = 120 wide: the inactive child loses its width and its
    // spacing as well.
    ExpectPlaced(a, {400 - 10 - 120, 5, 50, 90}, "a after b left");
}

TEST_F(LayoutTest, VerticalGroupWithFitterGrowsToItsContent) {
    RectTransform* list = Box("list", 0, 0, 300, 10);
    // With the pivot on the top edge, a change of height moves the bottom edge and leaves the top
    // where it is.
    list->SetPivot({0, 1});
    auto* group = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->SetSpacing(4);
    group->SetChildForceExpandHeight(false);
    // The group reports the preferred height and the fitter applies it to the same rect, replacing
    // the initial 10 with 3 * 60 + 2 * 4 = 188.
    auto* fitter = list->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    RectTransform* items[3];
    for (int i = 0; i < 3; ++i) items[i] = Child(list, "item", -1, 60);
    runtime.Step(0.016f);
    EXPECT_NEAR(list->Size().y, 3 * 60 + 2 * 4, 1e-3f);
    for (int i = 0; i < 3; ++i) ExpectPlaced(items[i], {0, i * 64.0f, 300, 60}, "item " + std::to_string(i));

    // Nothing but the new child changes here, so adding it must queue the rebuild by itself. The
    // expected height goes from 188 to 252.
    Child(list, "item", -1, 60);
    runtime.Step(0.016f);
    EXPECT_NEAR(list->Size().y, 4 * 60 + 3 * 4, 1e-3f) << "an added child grows the list";
}

TEST_F(LayoutTest, GridPlacesCellsFromTheStartCorner) {
    struct Case {
        GridLayoutGroup::Corner corner;
        GridLayoutGroup::Axis axis;
        Placed fifth;  // index 4 of 5 in a 3-column grid
    };
    // Three columns and five cells make two rows, 160 x 105 in all. Filled row by row, index 4 is
    // column 1, row 1, at (55, 55); counted from the right it is the middle column again, and
    // counted from below its row is the top one. Filled column by column it is column 4 / 2 = 2,
    // row 4 % 2 = 0, at (110, 0).
    const Case cases[] = {
        {GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Axis::Horizontal, {55, 55, 50, 50}},
        {GridLayoutGroup::Corner::UpperRight, GridLayoutGroup::Axis::Horizontal, {55, 55, 50, 50}},
        {GridLayoutGroup::Corner::LowerLeft, GridLayoutGroup::Axis::Horizontal, {55, 0, 50, 50}},
        {GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Axis::Vertical, {110, 0, 50, 50}},
    };
    for (const auto& c : cases) {
        RectTransform* grid = Box("grid", 0, 0, 165, 105);
        auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
        g->SetCellSize({50, 50});
        g->SetSpacing({5, 5});
        g->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
        g->SetConstraintCount(3);
        g->SetStartCorner(c.corner);
        g->SetStartAxis(c.axis);
        RectTransform* cells[5];
        // These cells carry no LayoutElement; the grid's cell size alone decides their size.
        for (auto& cell : cells) cell = RectTransform::Create("cell", grid);
        // The forced rebuild lays the grid out inside the call, so this test needs no runtime
        // step.
        LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
        ExpectPlaced(cells[4], c.fifth, "corner " + std::to_string(static_cast<int>(c.corner)));
        GameObject::DestroyImmediate(grid->gameObject());
    }
}

TEST_F(LayoutTest, NestedGroupsRebuildFromTheOutermost) {
    RectTransform* outer = Box("outer", 0, 0, 300, 200);
    outer->gameObject()->AddComponent<VerticalLayoutGroup>();
    RectTransform* row = RectTransform::Create("row", outer);
    row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    RectTransform* cell = Child(row, "cell", 80, 20);
    RectTransform* other = Child(outer, "other", -1, 20);
    // One step has to settle both levels. The two children of the outer group prefer 20 each, and
    // the spare 160 is split evenly, giving 100 each; the inner group then fills its row with the
    // cell.
    runtime.Step(0.016f);
    EXPECT_EQ(LayoutRebuilder::PendingCount(), 0u);
    // Both rows share the height (expand); the cell fills its row.
    ExpectPlaced(row, {0, 0, 300, 100}, "row");
    ExpectPlaced(other, {0, 100, 300, 100}, "other");
    ExpectPlaced(cell, {0, 0, 300, 100}, "cell");

    // A change deep inside queues the outermost group once.
    cell->gameObject()->GetComponent<LayoutElement>()->SetPreferredHeight(150);
    EXPECT_EQ(LayoutRebuilder::PendingCount(), 1u);
    runtime.Step(0.016f);
    // The row now prefers 150 against 20 for the other child. Only the order is checked, so the
    // test does not depend on how the spare height is divided.
    EXPECT_GT(PlacedIn(row).h, PlacedIn(other).h);
}

TEST_F(LayoutTest, ImageSpriteSizeReachesTheLayout) {
    // The lookup is shared by the whole process, so it is cleared at the end of the test;
    // otherwise later tests would get their sprite sizes from this lambda.
    SpriteLookup::Set([](const std::string& name) -> std::optional<SpriteInfo> {
        if (name != "icon") return std::nullopt;
        SpriteInfo info;
        info.size = {64, 32};
        return info;
    });
    RectTransform* row = Box("row", 0, 0, 400, 100);
    auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    // Both expansions are off because the icon would otherwise be stretched over the 400 x 100 row
    // and its sprite size could not be seen in the rect.
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    RectTransform* icon = Child(row, "icon");
    icon->gameObject()->AddComponent<Image>()->SetSprite("icon");
    runtime.Step(0.016f);
    // Axis 0 is the width and axis 1 the height.
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(icon, 0), 64.0f);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(icon, 1), 32.0f);
    ExpectPlaced(icon, {0, 0, 64, 32}, "icon at its sprite size");
    SpriteLookup::Set(nullptr);
}
