/*
 * Checks the pixel geometry of UIComponent, the canvas group it creates on demand and the world
 * point helpers in Tools. The fixture hangs a stretched child in a 400 x 300 parent, and the first
 * two tests work on the component of that child. The last test uses a free rectangle of its own,
 * which it can rotate.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "ui/Tools.h"
#include "ui/UIComponent.h"

namespace {
struct Node : UIComponent {};

class UIComponentGeometryTest : public ::testing::Test {
protected:
    void SetUp() override {
        parent = engine::RectTransform::Create("parent");
        parent->SetSizeDelta({400, 300});
        auto* rt = engine::RectTransform::Create("child", parent);
        // The anchors span 100 x 150 of the parent. With the offsets the node is 100 - 10 - 5 = 85
        // wide and 150 + 20 - 30 = 140 high.
        rt->SetAnchors({0.25f, 0.5f}, {0.5f, 1.0f});
        rt->SetOffsetMin({10, -20});
        rt->SetOffsetMax({-5, -30});
        node = rt->gameObject()->AddComponent<Node>();
    }
    engine::Runtime runtime;
    engine::RectTransform* parent = nullptr;
    Node* node = nullptr;
};

TEST_F(UIComponentGeometryTest, WidthKeepsTheLeftEdgeAndHeightKeepsTheTopEdge) {
    engine::Vector2 pos = node->pPixelPos();
    EXPECT_FLOAT_EQ(pos.x, 400 * 0.25f + 10);
    // Pixel y counts down from the parent's top edge: the upper anchor lies on that edge and the
    // offset of -30 puts the node 30 below it.
    EXPECT_FLOAT_EQ(pos.y, 300 * 0.0f + 30);
    node->pPixelWidth(77);
    EXPECT_FLOAT_EQ(node->pPixelWidth(), 77);
    EXPECT_FLOAT_EQ(node->pPixelX(), pos.x);
    node->pPixelHeight(55);
    EXPECT_FLOAT_EQ(node->pPixelHeight(), 55);
    EXPECT_FLOAT_EQ(node->pPixelY(), pos.y);
    node->pPixelPos({12, 34});
    EXPECT_FLOAT_EQ(node->pPixelX(), 12);
    EXPECT_FLOAT_EQ(node->pPixelY(), 34);
    EXPECT_FLOAT_EQ(node->pPixelWidth(), 77);
    node->pPixelRect(engine::Rect(5, 6, 70, 80));
    EXPECT_EQ(node->pPixelRect(), engine::Rect(5, 6, 70, 80));
}

TEST_F(UIComponentGeometryTest, SiblingIndexReadsMinusOneUntilFetchedAndCanvasGroupOnlyForNonDefaults) {
    EXPECT_EQ(node->pSiblingIndex(), -1);
    node->pRectTransform();
    EXPECT_EQ(node->pSiblingIndex(), 0);
    // These three values are the defaults, so setting them must not create a CanvasGroup. The
    // alpha of 0.5 below is the first that needs one.
    node->pAlpha(1.0f);
    node->pEnable(true);
    node->pPenetrate(false);
    EXPECT_EQ(node->GetCanvasGroup(false), nullptr);
    node->pAlpha(0.5f);
    ASSERT_NE(node->GetCanvasGroup(false), nullptr);
    EXPECT_TRUE(node->GetCanvasGroup(false)->Interactable());
    EXPECT_TRUE(node->GetCanvasGroup(false)->BlocksRaycasts());
    node->pPenetrate(true);
    EXPECT_TRUE(node->pPenetrate());
}

TEST_F(UIComponentGeometryTest, NamedWorldPointsFollowRotationAndPivot) {
    auto* rt = engine::RectTransform::Create("free");
    rt->SetSizeDelta({100, 50});
    rt->SetPivot({0.0f, 0.0f});
    // With the pivot in a corner and a quarter turn, the centre cannot be read from position and
    // size alone, so it is compared with the midpoint of two opposite corners.
    rt->SetLocalEulerAngles({0, 0, 90});
    engine::Vector2 centre = Tools::GetWorldPosition_CM(rt);
    auto corners = rt->GetWorldCorners();
    EXPECT_NEAR(centre.x, (corners[0].x + corners[2].x) / 2, 1e-3f);
    EXPECT_NEAR(centre.y, (corners[0].y + corners[2].y) / 2, 1e-3f);
    rt->SetLocalEulerAngles({0, 0, 0});
    Tools::SetWorldPosition_LT(rt, {7, 9});
    EXPECT_NEAR(Tools::GetWorldPosition_LT(rt).x, 7, 1e-3f);
    EXPECT_NEAR(Tools::GetWorldPosition_LT(rt).y, 9, 1e-3f);
}
}  // namespace
