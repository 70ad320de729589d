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
        EXPECT_EQ(atlas.GetPixel(static_cast<int32_t>(uv.x * atlas.Width()) + dx, static_cast<int32_t>(uv.y * atlas.Height()) + dy),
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

}  // namespace
}  // namespace engine
