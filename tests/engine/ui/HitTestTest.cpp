/*
 * Checks which graphic a screen point hits and what the draw list contains. Hits depend on
 * hierarchy order, canvas groups, raycast flags, masks, custom filters and the transform. Most
 * tests place a large image behind the one under test, so a point that is let through lands on
 * something definite instead of returning null. The last test builds the draw list for the same
 * kind of hierarchy and checks its order, alpha and clipping.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/CanvasDrawList.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/RectMask2D.h"

using namespace engine;

namespace {

// Accepts only points with x below 150, so it can refuse a point that lies inside both the graphic
// and its mask.
struct LeftHalfOnly : Component, RaycastFilter {
    bool IsRaycastLocationValid(Vector2 p) const override { return p.x < 150; }
};

struct HitTestTest : ::testing::Test, test::UiTestScene {};

}  // namespace

TEST_F(HitTestTest, FrontmostInDrawOrderWins) {
    Image* back = ImageBox("back", 0, 0, 400, 400);
    Image* front = ImageBox("front", 100, 100, 100, 100);
    Image* child = ImageBox("child", 0, 0, 50, 50, back->gameObject());
    EXPECT_EQ(Top({150, 150}), front->gameObject()) << "later sibling in front";
    EXPECT_EQ(Top({300, 300}), back->gameObject());
    EXPECT_EQ(Top({10, 10}), child->gameObject()) << "child in front of its parent";
    EXPECT_EQ(Top({500, 500}), nullptr);

    // Front becomes the first sibling and is drawn before back, so back now covers it at the same
    // point.
    front->gameObject()->SetAsFirstSibling();
    EXPECT_EQ(Top({150, 150}), back->gameObject()) << "sibling order decides";

    std::vector<RaycastResult> hits;
    raycaster->Raycast({20, 20}, hits);
    // A raycast returns every hit, front to back. The front image spans 100 to 200 and is not
    // under (20, 20).
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject, child->gameObject());
    EXPECT_EQ(hits[1].gameObject, back->gameObject());
}

TEST_F(HitTestTest, WhatLetsHitsThroughAndWhatStillBlocks) {
    struct Case {
        const char* name;
        // The setups capture nothing, which lets the lambdas convert to plain function pointers.
        void (*setup)(Image* front);
        bool frontHit;
    };
    const Case cases[] = {
        {"plain", [](Image*) {}, true},
        {"blocks-raycasts false", [](Image* f) { f->gameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); }, false},
        {"alpha 0 group still blocks", [](Image* f) { f->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0); }, true},
        {"transparent colour still blocks", [](Image* f) { f->SetColor(Color::Clear()); }, true},
        {"not a raycast target", [](Image* f) { f->SetRaycastTarget(false); }, false},
        {"graphic disabled", [](Image* f) { f->SetEnabled(false); }, false},
        {"object inactive", [](Image* f) { f->gameObject()->SetActive(false); }, false},
        {"disabled group lets nothing through", [](Image* f) {
             auto* g = f->gameObject()->AddComponent<CanvasGroup>();
             // The setting would let hits through, but the group is disabled below and so has no
             // effect.
             g->SetBlocksRaycasts(false);
             g->SetEnabled(false);
         }, true},
    };
    for (const auto& c : cases) {
        Image* back = ImageBox("back", 0, 0, 400, 400);
        RectTransform* holder = Box("holder", 0, 0, 400, 400);
        Image* front = ImageBox("front", 0, 0, 200, 200, holder->gameObject());
        c.setup(front);
        EXPECT_EQ(Top({50, 50}), c.frontHit ? front->gameObject() : back->gameObject()) << c.name;
        // Both trees are removed after each case; otherwise the images of earlier cases would
        // still be there to be hit.
        GameObject::DestroyImmediate(back->gameObject());
        GameObject::DestroyImmediate(holder->gameObject());
    }
}

TEST_F(HitTestTest, GroupOnAncestorPassesSubtreeUnlessChildIgnoresParents) {
    Image* back = ImageBox("back", 0, 0, 400, 400);
    RectTransform* panel = Box("panel", 0, 0, 400, 400);
    panel->gameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    Image* a = ImageBox("a", 0, 0, 100, 100, panel->gameObject());
    Image* b = ImageBox("b", 200, 0, 100, 100, panel->gameObject());
    // This group leaves its own blocking at the default, and by ignoring the panel's group it
    // makes b hittable again while its sibling a stays transparent to hits.
    b->gameObject()->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
    EXPECT_EQ(Top({50, 50}), back->gameObject());
    EXPECT_EQ(Top({250, 50}), b->gameObject());
    (void)a;
}

TEST_F(HitTestTest, RectMask2DAndCustomFiltersClipHits) {
    Image* back = ImageBox("back", 0, 0, 800, 400);
    RectTransform* viewport = Box("viewport", 100, 0, 200, 200);
    viewport->gameObject()->AddComponent<RectMask2D>();
    // Inside the viewport the item starts at x = 100 and reaches to 700, while the mask ends at
    // 300. So x = 400 lies on the item but outside the mask.
    Image* item = ImageBox("item", 0, 0, 600, 100, viewport->gameObject());
    EXPECT_EQ(Top({150, 50}), item->gameObject()) << "inside the mask";
    EXPECT_EQ(Top({400, 50}), back->gameObject()) << "item reaches here but the mask clips it";
    // The graphic's own test applies the mask as well, not just the raycaster.
    EXPECT_TRUE(item->Raycast({150, 50}));
    EXPECT_FALSE(item->Raycast({400, 50}));

    item->gameObject()->AddComponent<LeftHalfOnly>();
    EXPECT_EQ(Top({120, 50}), item->gameObject());
    EXPECT_EQ(Top({180, 50}), back->gameObject()) << "the filter refuses the right part";
}

TEST_F(HitTestTest, HitsFollowScaleAndRotation) {
    Image* img = ImageBox("img", 700, 300, 200, 100);
    img->rectTransform()->SetPivot({0.5f, 0.5f});
    // The anchored position places the pivot, which is now the centre, so (800, 350) puts the
    // image back over its original area.
    img->rectTransform()->SetAnchoredPosition({800, 350});
    img->rectTransform()->SetLocalEulerAngles({0, 0, 90});  // now 100 wide, 200 tall around (800, 350)
    // After the turn the image spans x 750 to 850 and y 250 to 450. Without rotation the results
    // would swap: 440 lies above the old top of 400, and 880 lies inside the old right edge of
    // 900.
    EXPECT_EQ(Top({800, 440}), img->gameObject());
    EXPECT_EQ(Top({880, 350}), nullptr);
}

TEST_F(HitTestTest, DrawListIsPreOrderWithGroupAlphaAndClip) {
    RectTransform* panel = Box("panel", 0, 0, 400, 400);
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    Image* a = ImageBox("a", 0, 0, 100, 100, panel->gameObject());
    RectTransform* inner = Box("inner", 0, 0, 50, 50, panel->gameObject());
    inner->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    inner->gameObject()->AddComponent<RectMask2D>();
    Image* b = ImageBox("b", 0, 0, 100, 100, inner->gameObject());
    Image* c = ImageBox("c", 0, 0, 10, 10);
    Image* hidden = ImageBox("hidden", 0, 0, 10, 10, panel->gameObject());
    hidden->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0);

    auto items = CanvasDrawList::Build(canvas);
    // Panel and inner have no graphic and add no entry, and the image with group alpha 0 is left
    // out, so a, b and c remain.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].graphic, a);
    EXPECT_FLOAT_EQ(items[0].multiplier.a, 0.5f);
    EXPECT_FALSE(items[0].clipped);
    EXPECT_EQ(items[1].graphic, b);
    // Group alphas multiply down the tree: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(items[1].multiplier.a, 0.25f);
    EXPECT_TRUE(items[1].clipped);
    EXPECT_EQ(items[1].clip, Rect(0, 0, 50, 50));
    // Although c was created before hidden, it is a sibling of the panel, so it follows the
    // panel's whole subtree.
    EXPECT_EQ(items[2].graphic, c);
}
