/*
 * Checks how anchors, pivot, anchored position and size delta turn into a local rect and a local
 * position, and back. The tests place children under one 400 x 200 parent with a centred pivot, so
 * its corners lie at (-200, -100) and (200, 100) in its own space. They read results straight
 * after the setters, without stepping the runtime, so geometry must be current on each read. A
 * probe component counts size notifications.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

struct RectTransformTest : ::testing::Test {
    Runtime runtime;
    RectTransform* parent = nullptr;
    void SetUp() override {
        parent = RectTransform::Create("parent");
        parent->SetSizeDelta({400, 200});  // centre pivot: rect (-200, -100, 400, 200)
    }
};

void ExpectNear(Vector2 a, Vector2 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}

// Counts the callbacks received after it was added; setup done before that leaves the count at
// zero.
struct DimensionProbe : Component {
    int calls = 0;
    void OnRectTransformDimensionsChange() override { ++calls; }
};

}  // namespace

TEST_F(RectTransformTest, AnchorAndPivotGeometry) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Rect rect;            // local rect
        Vector2 localPos;     // local position of the pivot in the parent
    };
    // The size is the anchor span times the parent's size, plus the size delta: "stretch inset"
    // gives 400 - 20 = 380 by 200 - 10 = 190. The local position is the anchor point plus the
    // anchored position: the upper-right corner (200, 100) with (-5, -5) gives (195, 95). The rect
    // is measured from the pivot, so a pivot of (0.5, 1) puts a 400 x 30 rect at (-200, -30).
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25, 100, 50}, {0, 0}},
        {"corner pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 20}, {100, 50}, {0, 0, 100, 50}, {10, 20}},
        {"lower-left anchor", {0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25, 100, 50}, {-200, -100}},
        {"upper-right anchor", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {20, 20}, {-20, -20, 20, 20}, {195, 95}},
        {"stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-200, -100, 400, 200}, {0, 0}},
        {"stretch inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {-190, -95, 380, 190}, {0, 0}},
        {"stretch x, top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}, {-200, -30, 400, 30}, {0, 100}},
    };
    for (const auto& c : cases) {
        RectTransform* rt = RectTransform::Create(c.name, parent);
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.sizeDelta);
        rt->SetAnchoredPosition(c.anchored);
        Rect r = rt->GetRect();
        ExpectNear(r.Position(), c.rect.Position(), c.name);
        ExpectNear(r.Size(), c.rect.Size(), c.name);
        ExpectNear(rt->LocalPosition().XY(), c.localPos, c.name);
    }
}

TEST_F(RectTransformTest, WorldCornersAndPointConversions) {
    RectTransform* rt = RectTransform::Create("child", parent);
    rt->SetSizeDelta({100, 50});
    rt->SetAnchoredPosition({10, 0});
    // The parent is scaled and moved after the child was laid out, so the child's world corners
    // have to take in later changes of its ancestors.
    parent->SetLocalScale({2, 2, 1});
    parent->SetLocalPosition({1000, 500, 0});
    // Corners run clockwise from the lower left. The child spans -40 to 60 across and -25 to 25 up
    // in the parent, which at scale 2 from (1000, 500) gives 920 to 1120 and 450 to 550.
    auto corners = rt->GetWorldCorners();
    ExpectNear(corners[0].XY(), {1000 + 2 * (10 - 50), 500 - 50}, "lower-left");
    ExpectNear(corners[1].XY(), {1000 + 2 * (10 - 50), 500 + 50}, "upper-left");
    ExpectNear(corners[2].XY(), {1000 + 2 * 60, 500 + 50}, "upper-right");
    ExpectNear(corners[3].XY(), {1000 + 2 * 60, 500 - 50}, "lower-right");
    // The point is (15, 5) in the parent and (1030, 510) in the world; the inverse has to undo the
    // child's offset as well as the parent's scale and position.
    Vector3 world = rt->TransformPoint({5, 5, 0});
    ExpectNear(rt->InverseTransformPoint(world).XY(), {5, 5}, "round trip");
}

TEST_F(RectTransformTest, StretchedChildFollowsParentSizeAndNotifies) {
    RectTransform* rt = RectTransform::Create("child", parent);
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    // The probe is added after the anchors and the size are set, so that only the parent's resize
    // below is counted.
    auto* probe = rt->gameObject()->AddComponent<DimensionProbe>();
    RectTransform* fixed = RectTransform::Create("fixed", parent);
    // Both anchors on one point make the size independent of the parent. The resize moves this
    // child from (200, 100) to (300, 150) but must not report a size change.
    fixed->SetAnchors({1, 1}, {1, 1});
    auto* fixedProbe = fixed->gameObject()->AddComponent<DimensionProbe>();

    parent->SetSizeDelta({600, 300});
    ExpectNear(rt->Size(), {600, 300}, "stretched");
    EXPECT_EQ(probe->calls, 1);
    EXPECT_EQ(fixedProbe->calls, 0);
    ExpectNear(fixed->LocalPosition().XY(), {300, 150}, "anchored to the moved corner");

    parent->SetSizeDelta({600, 300});
    EXPECT_EQ(probe->calls, 1) << "same size notifies nobody";
}

TEST_F(RectTransformTest, OffsetsAndSizeWithCurrentAnchors) {
    RectTransform* rt = RectTransform::Create("child", parent);
    rt->SetAnchors({0, 0}, {1, 1});
    // Offsets are measured from the matching anchor corners, so insets are positive at the lower
    // left and negative at the upper right.
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    ExpectNear(rt->Size(), {400 - 40, 200 - 60}, "size");
    ExpectNear(rt->OffsetMin(), {10, 20}, "offsetMin");
    ExpectNear(rt->OffsetMax(), {-30, -40}, "offsetMax");

    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_NEAR(rt->Size().x, 100, 1e-3f);
    // The anchors still span the parent's full width, so a width of 100 is stored as a delta of
    // 100 - 400 = -300.
    EXPECT_NEAR(rt->SizeDelta().x, -300, 1e-3f);

    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 5, 40);
    // Only the lower-left corner is needed here, so width and height stay zero. A rect 40 high
    // whose top is 5 below the parent's top at 100 begins at y = 55.
    Rect inParent{rt->LocalPosition().x + rt->GetRect().x, rt->LocalPosition().y + rt->GetRect().y, 0, 0};
    EXPECT_NEAR(inParent.y + 40, 100 - 5, 1e-3f) << "top edge 5 below the parent's top";
}

TEST_F(RectTransformTest, DirectLocalPositionMovesAnchoredPositionAndReparentKeepsLayout) {
    RectTransform* rt = RectTransform::Create("child", parent);
    rt->SetAnchors({0, 0}, {0, 0});
    // The anchor sits at the parent's corner (-200, -100), so the local position (-150, -50) reads
    // back as an anchored position of (50, 50).
    rt->SetLocalPosition({-150, -50, 0});
    ExpectNear(rt->AnchoredPosition(), {50, 50}, "anchored from local");

    RectTransform* other = RectTransform::Create("other");
    other->SetSizeDelta({100, 100});
    // Passing false keeps the anchored layout and not the world position. The new parent's
    // lower-left corner is (-50, -50), and adding the kept (50, 50) puts the child at (0, 0).
    rt->SetParent(other, false);
    ExpectNear(rt->AnchoredPosition(), {50, 50}, "kept");
    ExpectNear(rt->LocalPosition().XY(), {0, 0}, "placed by the new parent's corner");
}
