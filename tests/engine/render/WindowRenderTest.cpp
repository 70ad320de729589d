/*
 * Draws real frames in a window and judges them by the pixels read back. Both tests take the same
 * path: a Runtime and a ScreenshotWindow, a skip when the window reports a reason, a scene of
 * cameras, meshes and UI widgets, a Step per frame, then the pixels. The first saves a screenshot
 * and compares points and regions with the expected colours; the second draws one unmoving scene
 * twice under different hand-over limits and wants identical bytes. UI positions, screenshot
 * points and WorldToScreenPoint share an origin at the lower left, so layout numbers carry over to
 * the checks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>


#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/GlGraphicsDevice.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteGenerator.h"
#include "engine/render/UiRenderer.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/support/Screenshot.h"
#include "engine/support/ScreenshotWindow.h"

namespace engine {
namespace {

using testing::Png;
using testing::ReadPng;

::testing::AssertionResult Near(Color got, Color want, float tol = 0.08f) { return testing::ColorNear(got, want, tol); }

// Pixels of the region close to the colour.
int CountClose(const Png& png, Rect r, Color want) { return testing::CountNear(png, r, want, 0.1f); }

// One frame carries all the features checked, each in its own patch of the window. Whatever is
// added must stay clear of the patches and sample points already in use.
TEST(WindowRenderTest, BoxAndUiPageUnderXvfb) {
    Runtime runtime;
    // The runtime is declared first so that it is destroyed last, after the window built on it.
    testing::ScreenshotWindow screen(runtime, 800, 400);
    if (!screen.SkipReason().empty()) GTEST_SKIP() << screen.SkipReason();
    Renderer& renderer = screen.GetRenderer();
    Window* window = &screen.GetWindow();

    auto* camObj = GameObject::Create("Camera");
    auto* cam = camObj->AddComponent<Camera>();
    // This blue is the reference for "nothing drawn here": the empty half of the filled image, the
    // rounded corner and the half-clear text are judged against it.
    cam->backgroundColor = Color(0.0f, 0.0f, 1.0f);
    camObj->transform()->SetPosition({0, 0, -5});
    auto* box = GameObject::Create("Box");
    box->AddComponent<MeshFilter>()->mesh = MeshBuilder::Box({2, 2, 2}, Color::White());
    auto material = box->AddComponent<MeshRenderer>()->GetMaterial();
    material->SetShader("Unlit/Color");
    material->color = Color::Red();

    // The UI page: plain, sprite, sliced and filled images.
    RectTransform* root = RectTransform::Create("UIRoot");
    root->gameObject()->AddComponent<Canvas>();
    // Anchors and pivot at the lower left make x and y the image's lower left corner in screenshot
    // pixels. Plain at (20, 300) with size 80 covers x 20 to 100 and y 300 to 380, so its centre
    // is read at (60, 340).
    auto place = [&](const char* name, float x, float y, float w, float h) {
        RectTransform* rt = RectTransform::Create(name, root->gameObject());
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta({w, h});
        rt->SetAnchoredPosition({x, y});
        return rt->gameObject()->AddComponent<Image>();
    };
    place("Plain", 20, 300, 80, 80)->SetColor(Color::Green());
    place("Sprite", 120, 300, 80, 80)->SetSprite("Btn_Test");
    Image* sliced = place("Sliced", 220, 300, 300, 60);
    sliced->SetSprite("Btn_Test");
    sliced->SetType(Image::Type::Sliced);
    Image* filled = place("Filled", 20, 20, 200, 60);
    filled->SetColor(Color::Yellow());
    filled->SetType(Image::Type::Filled);
    filled->SetFillMethod(Image::FillMethod::Horizontal);
    // Half of 200 from x = 20 fills up to x = 120, so the check at x = 60 finds yellow and the one
    // at x = 180 the background.
    filled->SetFillAmount(0.5f);
    Image* grey = place("Grey", 560, 20, 80, 80);
    grey->SetSprite("Btn_Test");
    grey->SetMaterial("UI/Grey");

    // Text widgets: colour, alignment, shadow, outline and canvas-group alpha.
    auto text = [&](const char* s, float x, float y, float w, float h, GameObject* parent = nullptr) {
        RectTransform* rt = RectTransform::Create(s, parent ? parent : root->gameObject());
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta({w, h});
        rt->SetAnchoredPosition({x, y});
        auto* t = rt->gameObject()->AddComponent<Text>();
        t->SetText(s);
        t->SetFontSize(40);
        t->SetAlignment(TextAnchor::MiddleCenter);
        t->SetColor(Color::White());
        return t;
    };
    auto* shadow = text("Hello", 560, 300, 200, 60)->gameObject()->AddComponent<Shadow>();
    shadow->SetEffectColor(Color::Black());
    // Two units right and two down, so the black copy shows beside the white strokes and both can
    // be counted.
    shadow->SetEffectDistance({2, -2});
    auto* outline = text("你好世界", 560, 220, 200, 60)->gameObject()->AddComponent<Outline>();
    outline->SetEffectColor(Color::Black());
    outline->SetEffectDistance({2, 2});
    Text* right = text("Right", 20, 100, 230, 40);
    right->SetFontSize(24);
    right->SetAlignment(TextAnchor::MiddleRight);
    right->SetColor(Color(0.0f, 1.0f, 1.0f));
    RectTransform* faded = RectTransform::Create("Faded", root->gameObject());
    // Stretched anchors with no size delta give this group the root's own rectangle, so its label
    // is placed with the same coordinates as the others.
    faded->SetAnchors({0, 0}, {1, 1});
    faded->SetSizeDelta({0, 0});
    // White at half alpha over the blue background gives (0.5, 0.5, 1.0), the colour counted
    // further down.
    faded->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    text("半透明", 650, 100, 140, 45, faded->gameObject())->SetFontSize(32);

    auto* text3d = GameObject::Create("Text3D");
    // In front of the box, whose near face is at z = -1, and low enough to land under it on the
    // screen.
    text3d->transform()->SetPosition({0, -1.7f, -1.5f});
    auto* tm = text3d->AddComponent<TextMesh>();
    tm->SetCharacterSize(0.02f);
    tm->SetColor(Color::Yellow());
    tm->SetText("速度 Speed");

    // A camera drawing into a texture, shown by a raw image.
    auto* previewCam = GameObject::Create("PreviewCamera")->AddComponent<Camera>();
    // The single step below must draw this texture before the raw image shows it, or the magenta
    // would be missing from the screenshot.
    previewCam->targetTexture = std::make_shared<RenderTexture>(64, 64, "Preview");
    previewCam->backgroundColor = Color(1.0f, 0.0f, 1.0f);
    // No object here is put on layer 8, so the texture should keep its plain background colour.
    previewCam->cullingMask = 1u << 8;
    previewCam->depth = -1;
    RectTransform* rawRt = RectTransform::Create("Preview", root->gameObject());
    rawRt->SetAnchors({0, 0}, {0, 0});
    rawRt->SetPivot({0, 0});
    rawRt->SetSizeDelta({60, 60});
    rawRt->SetAnchoredPosition({700, 150});
    rawRt->gameObject()->AddComponent<RawImage>()->SetTexture(previewCam->targetTexture);

    // Particles: one beside the box, one hidden behind it.
    auto particle = [&](Vector3 at) {
        // With no emission over time and no speed, the one particle from Emit stays where it was
        // put, and its lifetime of 100 outlasts the short step.
        auto* ps = GameObject::Create("Fx")->AddComponent<ParticleSystem>();
        ps->rateOverTime = 0;
        ps->startSpeed = 0;
        ps->startSize = 0.8f;
        ps->startLifetime = 100;
        ps->startColor = Color(1.0f, 0.5f, 0.0f);
        ps->transform()->SetPosition(at);
        ps->Emit(1);
    };
    particle({-2.5f, -0.3f, 0});
    // The box spans z from -1 to 1, so this particle lies behind it as seen from z = -5. The red
    // centre pixel shows that depth hides it.
    particle({0, 0, 3});

    // The scene must be complete by now: anything added later misses the frame that is saved.
    runtime.Step(0.016f);
    auto shot = std::filesystem::temp_directory_path() / "kivo_render_test.png";
    ASSERT_TRUE(renderer.SaveScreenshot(shot));
    Png png = ReadPng(shot);
    ASSERT_EQ(png.w, window->DrawableWidth());
    EXPECT_TRUE(Near(png.At(png.w / 2, png.h / 2), Color::Red()));
    EXPECT_TRUE(Near(png.At(10, 10), Color::Blue()));
    // The generator derives the sprite's colour from its name, so the expected value is asked from
    // it and not written down here.
    Color spriteFill = SpriteGenerator::ColorFor("Btn_Test");
    EXPECT_TRUE(Near(png.At(60, 340), Color::Green()));
    EXPECT_TRUE(Near(png.At(160, 340), spriteFill));
    EXPECT_TRUE(Near(png.At(370, 330), spriteFill));      // sliced centre
    EXPECT_TRUE(Near(png.At(221, 301), Color::Blue()));   // rounded corner shows the background
    EXPECT_TRUE(Near(png.At(60, 50), Color::Yellow()));   // the filled half
    EXPECT_TRUE(Near(png.At(180, 50), Color::Blue()));    // the empty half
    // The grey shader should put the weighted sum of the three channels into each of them; pure
    // red, for example, would become a grey of 0.299.
    float l = spriteFill.r * 0.299f + spriteFill.g * 0.587f + spriteFill.b * 0.114f;
    EXPECT_TRUE(Near(png.At(600, 60), Color(l, l, l)));
    // The counts below need glyphs, so without a font the test stops here.
    ASSERT_TRUE(GlyphAtlas::Instance().HasFont());
    // Text: white strokes with black shadows or outlines in each label, none outside.
    EXPECT_GT(CountClose(png, Rect(560, 300, 200, 60), Color::White()), 150);
    // Counts are lower bounds, because smoothed edges mix colours and the number of full-colour
    // pixels depends on the font.
    EXPECT_GT(CountClose(png, Rect(560, 300, 200, 60), Color::Black()), 80);
    EXPECT_GT(CountClose(png, Rect(560, 220, 200, 60), Color::White()), 300);
    EXPECT_GT(CountClose(png, Rect(560, 220, 200, 60), Color::Black()), 200);
    Color cyan(0.0f, 1.0f, 1.0f);
    // The label spans x from 20 to 250. Cyan past x = 150 and none up to x = 130 shows that the
    // text is pushed to the right edge.
    EXPECT_GT(CountClose(png, Rect(150, 100, 100, 40), cyan), 60);  // right-aligned in its rect
    EXPECT_EQ(CountClose(png, Rect(20, 100, 110, 40), cyan), 0);
    EXPECT_GT(CountClose(png, Rect(650, 100, 140, 45), Color(0.5f, 0.5f, 1.0f)), 80);  // half alpha over the sky
    // Full white here would mean that the group's alpha was not applied.
    EXPECT_EQ(CountClose(png, Rect(650, 100, 140, 45), Color::White()), 0);
    EXPECT_EQ(CountClose(png, Rect(680, 120, 100, 60), Color::White()), 0);
    EXPECT_TRUE(Near(png.At(730, 180), Color(1.0f, 0.0f, 1.0f)));  // the render texture
    // Projecting the particle's world position keeps this check independent of the camera's field
    // of view.
    Vector3 dot = cam->WorldToScreenPoint({-2.5f, -0.3f, 0}, png.w, png.h);
    EXPECT_TRUE(Near(png.At(static_cast<int>(dot.x), static_cast<int>(dot.y)), Color(1.0f, 0.5f, 0.0f)));
    // The particle is 0.8 wide, so its edge is 0.4 from the centre and this point at 0.3 is just
    // inside. The orange has no blue and the sky no red, so both channels above 0.1 mean a mix.
    Vector3 rim = cam->WorldToScreenPoint({-2.2f, -0.3f, 0}, png.w, png.h);  // the soft edge blends into the sky
    Color edge = png.At(static_cast<int>(rim.x), static_cast<int>(rim.y));
    EXPECT_GT(edge.b, 0.1f);
    EXPECT_GT(edge.r, 0.1f);
    // The 3D text below the box.
    EXPECT_GT(CountClose(png, Rect(250, 40, 300, 70), Color::Yellow()), 100);
}

// A software rasterizer is handed a frame in parts (see GlGraphicsDevice): depth, blending, a camera's texture
// drawn in one part and shown in another, and the screen pass over the scene must come out as when the frame
// goes over whole.
TEST(WindowRenderTest, AFrameHandedOverInPartsHasTheSamePixels) {
    Runtime runtime;
    testing::ScreenshotWindow screen(runtime, 400, 200);
    if (!screen.SkipReason().empty()) GTEST_SKIP() << screen.SkipReason();
    Renderer& renderer = screen.GetRenderer();
    // The hand-over limit is set through the GL device type, so with another device the test stops
    // here.
    auto* device = dynamic_cast<GlGraphicsDevice*>(&renderer.Device());
    ASSERT_NE(device, nullptr);

    auto* camObj = GameObject::Create("Camera");
    auto* cam = camObj->AddComponent<Camera>();
    cam->backgroundColor = Color(0.1f, 0.2f, 0.5f);
    camObj->transform()->SetPosition({0, 0, -12});
    GameObject::Create("Sun")->AddComponent<Light>();
    auto add = [](const char* name, std::shared_ptr<Mesh> mesh, const char* shader, Color color, Vector3 at) {
        auto* go = GameObject::Create(name);
        go->AddComponent<MeshFilter>()->mesh = std::move(mesh);
        auto material = go->AddComponent<MeshRenderer>()->GetMaterial();
        material->SetShader(shader);
        material->color = color;
        go->transform()->SetPosition(at);
        // The turn comes from the position, so columns differ while the scene stays repeatable:
        // the first, at x = -6 and y = 0, gets Euler(0, -90, 0).
        go->transform()->SetRotation(Quaternion::Euler(at.y * 20.0f, at.x * 15.0f, 0.0f));
    };
    // Overlapping columns far to near, so later parts are hidden behind and show in front of earlier ones.
    for (int i = 0; i < 30; ++i) {
        // x runs from -6 to 5.6 in steps of 0.4 with radii from 0.5 up, so neighbours overlap; z
        // falls from 6 to -2.7, towards the camera at z = -12.
        float x = -6.0f + 0.4f * static_cast<float>(i), y = 1.5f * std::sin(static_cast<float>(i));
        add("Column", MeshBuilder::Cylinder(0.5f + 0.02f * static_cast<float>(i), 3.0f, 96, Color::White()), "Diffuse",
            Color(0.2f + 0.02f * static_cast<float>(i), 0.8f - 0.02f * static_cast<float>(i), 0.4f), {x, y, 6.0f - 0.3f * static_cast<float>(i)});
    }
    // The panes lie at z from 2 to -0.5, among the columns, so some columns are behind them and
    // some in front. A blended pixel depends on what was drawn before it, perhaps in an earlier
    // part.
    for (int i = 0; i < 6; ++i)
        add("Glass", MeshBuilder::Quad(3.0f, 2.0f), "Particles/Alpha Blended", Color(1.0f, 0.4f, 0.1f, 0.4f),
            {-4.0f + 1.5f * static_cast<float>(i), 0.5f, 2.0f - 0.5f * static_cast<float>(i)});
    // A camera drawing into a texture shown on a board of the main view.
    auto* previewCam = GameObject::Create("PreviewCamera")->AddComponent<Camera>();
    previewCam->targetTexture = std::make_shared<RenderTexture>(64, 64, "Preview");
    // Nothing else in the scene is magenta, so counting it at the end shows whether the board
    // received the texture.
    previewCam->backgroundColor = Color(1.0f, 0.0f, 1.0f);
    previewCam->depth = -1;
    previewCam->transform()->SetPosition({0, 0, -20});
    auto* board = GameObject::Create("Board");
    board->AddComponent<MeshFilter>()->mesh = MeshBuilder::Quad(2.0f, 2.0f);
    auto boardMaterial = board->AddComponent<MeshRenderer>()->GetMaterial();
    boardMaterial->SetShader("Unlit/Texture");
    boardMaterial->mainTexture = previewCam->targetTexture;
    board->transform()->SetPosition({4.0f, -2.0f, -2.0f});
    // A half-clear panel over the scene, from the screen pass.
    RectTransform* root = RectTransform::Create("UIRoot");
    root->gameObject()->AddComponent<Canvas>();
    RectTransform* panel = RectTransform::Create("Panel", root->gameObject());
    panel->SetAnchors({0, 0}, {0, 0});
    panel->SetPivot({0, 0});
    panel->SetSizeDelta({160, 100});
    panel->SetAnchoredPosition({20, 60});
    panel->gameObject()->AddComponent<Image>()->SetColor(Color(1.0f, 1.0f, 1.0f, 0.5f));

    // Draws one frame under the given limit and returns its pixels with the triangles it took.
    // Each call steps the runtime, so the scene must hold nothing that moves or ages, or the two
    // frames would differ for that reason alone.
    auto frame = [&](uint64_t perHandOver) {
        device->SetTrianglesPerHandOver(perHandOver);
        // The device's counter runs on from frame to frame, so the frame's own share is the
        // difference.
        uint64_t before = device->triangles;
        runtime.Step(0.016f);
        std::vector<uint8_t> pixels;
        EXPECT_TRUE(device->ReadPixels(400, 200, pixels));
        return std::make_pair(pixels, device->triangles - before);
    };
    // The frame with 0 is the whole one and serves as the reference; 500 splits the same scene.
    auto [whole, triangles] = frame(0);
    auto [parts, again] = frame(500);
    // Equal counts show that splitting neither drops nor repeats triangles.
    ASSERT_EQ(triangles, again);
    EXPECT_GT(triangles, 10u * 500u);  // handed over in many parts
    ASSERT_EQ(whole.size(), parts.size());
    // Compared byte for byte with no tolerance, since a hand-over must not change even the
    // rounding of a pixel.
    EXPECT_TRUE(whole == parts);
    Png seen{400, 200, whole};
    EXPECT_GT(testing::CountNear(seen, Rect(0, 0, 400, 200), Color(1.0f, 0.0f, 1.0f), 0.1f), 100);  // the texture shows
}

}  // namespace
}  // namespace engine
