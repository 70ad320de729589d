/*
 * Tests two components that size a box from its children. RectContentSizeFitter measures the
 * active children plus padding and drives the axes that are set to fit; RectChildSizeFitter copies
 * the size of one chosen child. The tests reach the result in three ways: by calling the measuring
 * method directly, by forcing a rebuild at once, or by stepping the runtime so that pending
 * rebuilds run.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/ui/LayoutRebuilder.h"
#include "ui/RectChildSizeFitter.h"
#include "ui/RectContentSizeFitter.h"

namespace {

using Fit = RectContentSizeFitter::FitMode;

class LayoutFitterTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = engine::RectTransform::Create("Root");
        root->SetSizeDelta({800, 600});
        box = engine::RectTransform::Create("Box", root);
        // Both anchors sit on the same corner, so the size delta is the box's real size and does
        // not depend on the root's 800 x 600.
        box->SetAnchors({0, 1}, {0, 1});
        box->SetPivot({0, 1});
        box->SetSizeDelta({10, 10});
        fitter = box->gameObject()->AddComponent<RectContentSizeFitter>();
    }
    // A child at a pixel rect: x right and y down from the box's top-left corner.
    engine::RectTransform* Child(const char* name, float x, float y, float w, float h) {
        auto* rt = engine::RectTransform::Create(name, box);
        rt->SetAnchors({0, 1}, {0, 1});
        rt->SetPivot({0, 1});
        rt->SetSizeDelta({w, h});
        // Anchored y grows upward, so a distance down from the top edge is negated.
        rt->SetAnchoredPosition({x, -y});
        return rt;
    }
    engine::Vector2 Reported() const { return {fitter->PreferredWidth(), fitter->PreferredHeight()}; }

    // Being a member, the runtime exists before SetUp creates objects in it. The raw pointers
    // below are only references; the fixture does not delete them.
    engine::Runtime runtime;
    engine::RectTransform* root = nullptr;
    engine::RectTransform* box = nullptr;
    RectContentSizeFitter* fitter = nullptr;
};

TEST_F(LayoutFitterTest, ReportsTheActiveChildrensBoxPlusPadding) {
    // Padding is summed per axis: 10 + 10 across and 5 + 5 down.
    fitter->padding({10, 10, 5, 5});
    fitter->CalculateLayoutInputHorizontal();
    EXPECT_EQ(Reported(), (engine::Vector2{20, 10}));  // no children: the padding alone

    fitter->padding({});
    Child("A", 0, 0, 100, 20);
    Child("B", 50, 30, 100, 20);
    Child("Hidden", 500, 500, 10, 10)->gameObject()->SetActive(false);
    fitter->CalculateLayoutInputHorizontal();
    EXPECT_EQ(fitter->rectChildren().size(), 2u);
    // B reaches furthest on both axes: 50 + 100 = 150 across and 30 + 20 = 50 down. Had the
    // inactive child counted, the box would be 510 each way.
    EXPECT_EQ(Reported(), (engine::Vector2{150, 50}));
    // Minimum, preferred and flexible size all report the same measured value; axis 1 is the
    // vertical one.
    EXPECT_EQ(fitter->MinWidth(), 150.0f);
    EXPECT_EQ(fitter->FlexibleHeight(), 50.0f);
    EXPECT_EQ(fitter->GetTotalMinSize(1), 50.0f);
}

TEST_F(LayoutFitterTest, DrivesOnlyTheFittedAxis) {
    Child("A", 0, 0, 100, 20);
    Child("B", 50, 30, 100, 20);
    fitter->horizontalFit(Fit::PreferredSize);
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(box);
    // The height is still the 10 from SetUp, because the vertical axis has not been set to fit.
    EXPECT_EQ(box->Size(), (engine::Vector2{150, 10}));
    EXPECT_TRUE(fitter->pTracker().width);
    EXPECT_FALSE(fitter->pTracker().height);

    fitter->verticalFit(Fit::MinSize);
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(box);
    EXPECT_EQ(box->Size(), (engine::Vector2{150, 50}));
    EXPECT_TRUE(fitter->pTracker().height);
}

TEST_F(LayoutFitterTest, EqualSettingsMarkNothingAndNewChildrenRefit) {
    fitter->horizontalFit(Fit::PreferredSize);
    fitter->verticalFit(Fit::PreferredSize);
    // The first pass resizes the box, which marks it once more at the end of that frame.
    runtime.Step(0.016f);
    EXPECT_EQ(engine::LayoutRebuilder::PendingCount(), 1u);
    runtime.Step(0.016f);
    ASSERT_EQ(engine::LayoutRebuilder::PendingCount(), 0u);
    // Setting a value that is already in place must not mark the layout, or a caller that repeats
    // its settings each frame would cause endless rebuilds.
    fitter->horizontalFit(Fit::PreferredSize);
    fitter->padding({});
    EXPECT_EQ(engine::LayoutRebuilder::PendingCount(), 0u);
    fitter->padding({1, 1, 0, 0});
    EXPECT_EQ(engine::LayoutRebuilder::PendingCount(), 1u);

    Child("A", 0, 0, 100, 20);
    runtime.Step(0.016f);
    // The child's 100 plus 1 + 1 of padding gives 102; there is no vertical padding, so the height
    // is the child's 20.
    EXPECT_EQ(box->Size(), (engine::Vector2{102, 20}));
}

TEST_F(LayoutFitterTest, OnlyTwoAxes) {
    // EXPECT_THROW checks only the type, so the message is compared by catching the error here.
    // The last check covers an index below the range.
    try {
        fitter->GetTotalMinSize(2);
        FAIL() << "no error for axis 2";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Invalid Vector2 index!");
    }
    EXPECT_THROW(fitter->SetLayoutInputForAxis(1, 1, 1, -1), std::out_of_range);
}

TEST_F(LayoutFitterTest, ChildSizeFitterFollowsItsChildEveryFrame) {
    auto* child = Child("Label", 0, 0, 64, 32);
    auto* follower = box->gameObject()->AddComponent<RectChildSizeFitter>();
    follower->m_ChildRect = engine::Handle<engine::RectTransform>(child);
    // Both fitters sit on the same box and would both set its size, so the one added in SetUp is
    // switched off.
    box->gameObject()->GetComponent<RectContentSizeFitter>()->SetEnabled(false);
    runtime.Step(0.016f);
    EXPECT_EQ(box->SizeDelta(), (engine::Vector2{64, 32}));
    child->SetSizeDelta({80, 40});
    runtime.Step(0.016f);
    EXPECT_EQ(box->SizeDelta(), (engine::Vector2{80, 40}));
    EXPECT_EQ(follower->pRectTransform(), box);
}

}  // namespace
