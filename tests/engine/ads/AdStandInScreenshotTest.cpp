#include <gtest/gtest.h>

#include <filesystem>

#include "engine/ads/AdMob.h"
#include "engine/ads/AdMobRewardedAd.h"
#include "engine/ads/AdStandIn.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Renderer.h"
#include "engine/resources/ResourcePath.h"
#include "engine/support/Screenshot.h"
#include "engine/support/ScreenshotWindow.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::testing::CountNear;
using engine::testing::Png;

bool Near(Color got, Color want, float tol = 0.06f) { return engine::testing::ColorNear(got, want, tol); }

// A rewarded AdMob test ad two seconds into its five, over a page of bright green: the dark backdrop hides
// the page, the card shows the amber "TEST AD" header with the red close button, the network and unit lines,
// the countdown "Ends in 3 s" and the bar two fifths along.
TEST(AdStandInScreenshotTest, TheTestAdCoversEveryPageWithItsCountdownBarAndCloseButton) {
    engine::Runtime runtime;
    engine::testing::ScreenshotWindow screen(runtime, 1600, 740);
    if (!screen.SkipReason().empty()) GTEST_SKIP() << screen.SkipReason();
    engine::ResourcePath::SetRoot(KIVO_TEST_RESOURCE_DIR);
    ASSERT_TRUE(engine::GlyphAtlas::Instance().HasFont());

    auto* camera = engine::GameObject::Create("Background")->AddComponent<engine::Camera>();
    camera->backgroundColor = Color(0.8f, 0.8f, 0.8f);
    camera->cullingMask = 0;
    engine::RectTransform* page = engine::RectTransform::Create("Page");
    page->gameObject()->AddComponent<engine::Canvas>()->SetSortingOrder(100);
    page->SetAnchors({0, 0}, {1, 1});
    page->gameObject()->AddComponent<engine::Image>()->SetColor(Color(0.2f, 0.8f, 0.3f));

    auto ad = engine::AdMob::Current().CreateRewardedAd("ca-app-pub-0000/1111");
    ad->LoadAd({});
    for (int i = 0; i < 10; ++i) runtime.Step(0.1f);
    ASSERT_TRUE(ad->IsLoaded());
    ad->Show();
    for (int i = 0; i < 20; ++i) runtime.Step(0.1f);
    engine::AdStandIn& standIn = engine::AdStandIn::Current();
    ASSERT_TRUE(standIn.Overlay().IsAdVisible());
    EXPECT_EQ(standIn.Overlay().CountdownText(), "Ends in 3 s");

    auto shot = std::filesystem::temp_directory_path() / ("kivo_test_ad_overlay_" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(screen.GetRenderer().SaveScreenshot(shot));
    Png png = engine::testing::ReadPng(shot);
    ASSERT_EQ(png.w, 1600);
    ASSERT_EQ(png.h, 740);
    if (!std::getenv("KIVO_KEEP_PICTURES")) std::filesystem::remove(shot);

    const Color backdrop(0.2f * 0.12f + 0.02f * 0.88f, 0.8f * 0.12f + 0.03f * 0.88f, 0.3f * 0.12f + 0.05f * 0.88f);
    const Color card(0.13f, 0.15f, 0.20f);
    const Color amber(0.98f, 0.74f, 0.16f);
    const Color ink(0.10f, 0.09f, 0.08f);
    const Color light(0.86f, 0.89f, 0.94f);
    const Color track(0.24f, 0.27f, 0.34f);
    const Color red(0.80f, 0.31f, 0.29f);

    EXPECT_TRUE(Near(png.At(100, 100), backdrop));
    EXPECT_TRUE(Near(png.At(1500, 650), backdrop));
    EXPECT_TRUE(Near(png.At(360, 130), card));  // the card's lower-left corner

    const Rect header(350, 500, 900, 120);
    EXPECT_GT(CountNear(png, header, amber), 900 * 120 / 2);
    EXPECT_GT(CountNear(png, Rect(600, 520, 400, 80), ink, 0.1f), 1500);  // "TEST AD"
    EXPECT_GT(CountNear(png, Rect(1080, 528, 150, 64), red), 150 * 64 / 2);
    EXPECT_GT(CountNear(png, Rect(1080, 528, 150, 64), Color::White(), 0.1f), 150);  // "Close"

    EXPECT_GT(CountNear(png, Rect(400, 425, 800, 50), light, 0.1f), 400);  // "AdMob · rewarded"
    EXPECT_GT(CountNear(png, Rect(400, 280, 800, 70), light, 0.1f), 800);  // "Ends in 3 s"
    EXPECT_TRUE(Near(png.At(800, 240), card));                             // nothing between text and bar

    // The bar: two fifths of 740 pixels from x 430 filled, the rest its track.
    EXPECT_TRUE(Near(png.At(440, 200), amber));
    EXPECT_TRUE(Near(png.At(715, 200), amber));
    EXPECT_TRUE(Near(png.At(740, 200), track));
    EXPECT_TRUE(Near(png.At(1160, 200), track));
    EXPECT_TRUE(Near(png.At(1180, 200), card));
}

}  // namespace
