/*
 * Checks how a root canvas turns the screen size into a scale factor and a canvas size, how it
 * converts between screen and world points, and how a nested canvas relates to it. The fixture
 * builds a root with a 1600 x 740 reference resolution. Tests then change the static screen size
 * and read the results straight away, without stepping the runtime.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

struct CanvasTest : ::testing::Test {
    Runtime runtime;
    Canvas* canvas = nullptr;
    void SetUp() override {
        Canvas::SetScreenSize({1600, 740});
        RectTransform* root = RectTransform::Create("UIRoot");
        canvas = root->gameObject()->AddComponent<Canvas>();
        auto* scaler = root->gameObject()->AddComponent<CanvasScaler>();
        scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetScreenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
        scaler->SetReferenceResolution({1600, 740});
    }
    // The screen size is static and outlives the fixture, so it is put back for whichever test
    // runs next.
    void TearDown() override { Canvas::SetScreenSize({1600, 740}); }
};

}  // namespace

TEST_F(CanvasTest, ExpandScalerAtSeveralScreens) {
    struct Case {
        Vector2 screen, size;
        float scale;
    };
    // Expand takes the smaller of the two ratios, so the canvas never gets smaller than the
    // reference. For 1920 x 1080 the ratios are 1.2 and about 1.46; 1.2 wins and the height
    // becomes 1080 / 1.2 = 900.
    const Case cases[] = {
        {{1600, 740}, {1600, 740}, 1.0f},
        {{1920, 1080}, {1600, 900}, 1.2f},
        {{2340, 1080}, {2340.0f / (1080.0f / 740.0f), 740}, 1080.0f / 740.0f},
        {{800, 370}, {1600, 740}, 0.5f},
        {{1024, 768}, {1600, 1200}, 0.64f},
    };
    for (const auto& c : cases) {
        Canvas::SetScreenSize(c.screen);
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f) << c.screen.x;
        EXPECT_NEAR(canvas->CanvasSize().x, c.size.x, 0.05f) << c.screen.x;
        EXPECT_NEAR(canvas->CanvasSize().y, c.size.y, 0.05f) << c.screen.x;
    }
    Canvas::SetScreenSize({2340, 1080});
    EXPECT_NEAR(canvas->CanvasSize().x, 1603.33f, 0.01f);  // 2340 * 740 / 1080
}

TEST_F(CanvasTest, ScreenConversionsWithAndWithoutCamera) {
    Canvas::SetScreenSize({1920, 1080});
    RectTransform* item = RectTransform::Create("item", canvas->gameObject());
    item->SetAnchors({0, 0}, {0, 0});
    item->SetAnchoredPosition({100, 50});  // canvas units from the lower-left corner

    // The camera stays set on the canvas once assigned, so the pass without it has to come first.
    for (bool withCamera : {false, true}) {
        GameObject* cam = nullptr;
        if (withCamera) {
            cam = GameObject::Create("UICamera");
            cam->transform()->SetPosition({0, 10000, 0});
            canvas->SetWorldCamera(cam, 10.0f);
        }
        Vector2 screen = canvas->WorldToScreenPoint(item->Position());
        // At scale 1.2, canvas position (100, 50) lands on pixel (120, 60), whether or not a
        // camera is used.
        EXPECT_NEAR(screen.x, 120, 1e-2f) << withCamera;
        EXPECT_NEAR(screen.y, 60, 1e-2f) << withCamera;
        Vector3 back = canvas->ScreenToWorldPoint({120, 60});
        // Near y = 10000 neighbouring floats are about 0.001 apart, so the round trip needs this
        // looser tolerance.
        EXPECT_NEAR(Vector3::Distance(back, item->Position()), 0.0f, 1e-2f) << withCamera;
        if (withCamera) {
            // The orthographic view of size 10 spans the whole canvas height.
            auto corners = canvas->gameObject()->GetComponent<RectTransform>()->GetWorldCorners();
            EXPECT_NEAR(corners[1].y - corners[0].y, 20.0f, 1e-3f);
            EXPECT_NEAR(corners[0].z, 100.0f, 1e-3f);
        }
    }
}

TEST_F(CanvasTest, NestedCanvasBelongsToTheRoot) {
    RectTransform* inner = RectTransform::Create("inner", canvas->gameObject());
    auto* nested = inner->gameObject()->AddComponent<Canvas>();
    EXPECT_FALSE(nested->IsRootCanvas());
    EXPECT_EQ(nested->RootCanvas(), canvas);
    Canvas::SetScreenSize({1920, 1080});
    // The nested canvas has no scaler of its own and reports the root's 1920 / 1600.
    EXPECT_NEAR(nested->ScaleFactor(), 1.2f, 1e-5f);
    // The lookup stops at the nearest canvas above the leaf, not at the root.
    EXPECT_EQ(Canvas::Of(RectTransform::Create("leaf", inner)->gameObject()), nested);
}
