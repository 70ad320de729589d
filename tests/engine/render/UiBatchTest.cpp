#include <gtest/gtest.h>

#include "engine/render/GlyphAtlas.h"
#include "engine/render/NullGraphicsDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/UiRenderer.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiTestScene.h"

namespace engine {
namespace {

class UiBatchTest : public ::testing::Test {
protected:
    UiBatchTest() : renderer(device), ui(renderer) { renderer.Attach(scene.runtime); }
    size_t Batches() {
        scene.runtime.Step(0.016f);
        return ui.LastBatchCount();
    }
    test::UiTestScene scene;
    NullGraphicsDevice device;
    Renderer renderer;
    UiRenderer ui;
};

TEST_F(UiBatchTest, PlainQuadsJoinTheSpriteBatchThroughTheAtlasWhite) {
    scene.ImageBox("A", 10, 0, 10, 10)->SetSprite("Btn_A");
    Image* plain = scene.ImageBox("Plain", 0, 0, 10, 10);
    plain->SetColor(Color::Green());
    scene.ImageBox("B", 30, 0, 10, 10)->SetSprite("Btn_B");
    scene.ImageBox("Plain2", 20, 0, 10, 10);
    EXPECT_EQ(Batches(), 1u);
    // A plain quad in front of everything starts on the atlas page too, once there is one.
    plain->transform()->SetAsFirstSibling();
    EXPECT_EQ(Batches(), 1u);
    // The white the plain quads sample really is white.
    const Texture* page = SpriteAtlas::Instance().PageOf("Btn_A");
    auto uv = SpriteAtlas::Instance().WhiteUv(page);
    ASSERT_TRUE(uv);
    for (auto [dx, dy] : {std::pair{-1, -1}, {0, -1}, {-1, 0}, {0, 0}}) {
        // Atlas coordinates are of the whole square page, whatever rows its texture holds yet.
        Color c = page->GetPixel(static_cast<int32_t>(uv->x * SpriteAtlas::kPageSize) + dx,
                                 static_cast<int32_t>(uv->y * SpriteAtlas::kPageSize) + dy);
        EXPECT_EQ(c, Color::White());
    }
    EXPECT_FALSE(SpriteAtlas::Instance().WhiteUv(nullptr));
}

TEST_F(UiBatchTest, PlainQuadsJoinATextBatchThroughTheGlyphAtlasWhite) {
    auto* glyphs = scene.Box("Glyphs", 0, 0, 10, 10)->gameObject()->AddComponent<RawImage>();
    glyphs->SetTexture(GlyphAtlas::Instance().Atlas());
    scene.ImageBox("Plain", 10, 0, 10, 10);
    EXPECT_EQ(Batches(), 1u);
    const Texture& atlas = *GlyphAtlas::Instance().Atlas();
    Vector2 uv = GlyphAtlas::Instance().WhiteUv();
    for (auto [dx, dy] : {std::pair{-1, -1}, {0, -1}, {-1, 0}, {0, 0}})
        EXPECT_EQ(atlas.GetPixel(static_cast<int32_t>(uv.x * atlas.Width()) + dx, static_cast<int32_t>(uv.y * atlas.UvRowScale() * atlas.Height()) + dy),
                  Color::White());
}

TEST_F(UiBatchTest, OtherTexturesShadersAndClipsStillSplit) {
    scene.ImageBox("A", 0, 0, 10, 10)->SetSprite("Btn_A");
    auto* raw = scene.Box("Raw", 10, 0, 10, 10)->gameObject()->AddComponent<RawImage>();
    raw->SetTexture(std::make_shared<Texture>(2, 2, "raw"));
    scene.ImageBox("B", 20, 0, 10, 10)->SetSprite("Btn_B");
    scene.ImageBox("Grey", 30, 0, 10, 10)->SetMaterial("UI/Grey");
    RectTransform* mask = scene.Box("Mask", 40, 0, 50, 50);
    mask->gameObject()->AddComponent<RectMask2D>();
    scene.ImageBox("Clipped", 40, 0, 10, 10, mask->gameObject());
    EXPECT_EQ(Batches(), 5u);
}

// Under an opaque picture that fills the screen nothing shows, so nothing under it is drawn; an opaque
// batch is drawn without blending. A see-through or smaller picture hides nothing.
TEST_F(UiBatchTest, AnOpaquePictureOverTheWholeScreenHidesWhatLiesUnderIt) {
    EXPECT_TRUE(SpriteAtlas::Instance().Find("Builtin/White")->opaque);
    EXPECT_FALSE(SpriteAtlas::Instance().Find("Btn_A")->opaque);  // rounded corners fade out
    struct Case {
        const char* what;
        float width;
        float alpha;
        const char* sprite;
        bool hides;
    };
    const Case cases[] = {
        {"opaque, whole screen", 1600, 1.0f, "", true},
        {"an opaque sprite", 1600, 1.0f, "Builtin/White", true},
        {"a sprite with clear pixels", 1600, 1.0f, "Btn_A", false},
        {"see-through colour", 1600, 0.99f, "", false},
        {"a pixel short of the edge", 1599, 1.0f, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* root = RectTransform::Create("Case", scene.Root())->gameObject();
        scene.ImageBox("Under", 0, 0, 10, 10, root)->SetSprite("Btn_A");
        Image* cover = scene.ImageBox("Cover", 0, 0, c.width, 740, root);
        cover->SetSprite(c.sprite);
        cover->SetColor(Color(0.2f, 0.3f, 0.4f, c.alpha));
        device.triangles = 0;
        Batches();
        EXPECT_EQ(device.triangles, c.hides ? 2u : 4u);
        ASSERT_FALSE(ui.LastBatches().empty());
        // The cover alone is opaque; joined with the picture under it, its batch is blended.
        EXPECT_EQ(ui.LastBatches().back().opaque, c.hides);
        // What lies over the cover is drawn.
        scene.ImageBox("Over", 30, 0, 10, 10, root)->SetSprite("Btn_B");
        device.triangles = 0;
        Batches();
        EXPECT_EQ(device.triangles, c.hides ? 4u : 6u);
        GameObject::DestroyImmediate(root);
    }
}

}  // namespace
}  // namespace engine
