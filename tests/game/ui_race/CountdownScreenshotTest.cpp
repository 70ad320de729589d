// The race's countdown under Xvfb: the effect's numerals over the screen, one a second with the beeps, GO! with the
// start, and the screen clear again before the effect goes. The pictures stay in the build's pictures/ folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderLoaders.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/ResourcePath.h"
#include "engine/support/Screenshot.h"
#include "engine/support/ScreenshotWindow.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::testing::CountNear;
using engine::testing::Png;

class CountdownScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        screen = std::make_unique<engine::testing::ScreenshotWindow>(runtime, 1600, 740);
        if (!screen->SkipReason().empty()) GTEST_SKIP() << screen->SkipReason();
        engine::ResourcePath::SetRoot(KIVO_TEST_RESOURCE_DIR);
        engine::RenderLoaders::Register();
    }

    /// Run to the time after the effect came, then take the picture.
    Png At(float seconds, const std::string& name) {
        while (clock + 1e-4f < seconds) {
            runtime.Step(kDt);
            clock += kDt;
        }
        std::filesystem::create_directories(KIVO_TEST_PICTURE_DIR);
        auto file = std::filesystem::path(KIVO_TEST_PICTURE_DIR) / name;
        EXPECT_TRUE(screen->GetRenderer().SaveScreenshot(file));
        return engine::testing::ReadPng(file);
    }

    static constexpr float kDt = 0.02f;
    engine::Runtime runtime;
    std::unique_ptr<engine::testing::ScreenshotWindow> screen;
    float clock = 0.0f;
};

TEST_F(CountdownScreenshotTest, ANumeralEachSecondWithTheBeepsThenGoAndAClearScreen) {
    engine::GameObject* effect = engine::Instantiate("Effect/321GO");
    ASSERT_NE(effect, nullptr);
    ASSERT_NE(effect->transform()->Find("Sound"), nullptr) << "the beeps stay in the child the race plays";
    // The numerals stand above the middle of the screen, where the road ahead is, not the car.
    const Rect middle(650, 300, 300, 300);
    const Color face(1.0f, 0.7f, 0.25f), edge(0.43f, 0.14f, 0.03f), green(0.35f, 0.8f, 0.3f);
    struct Moment {
        float at;
        const char* picture;
        bool numeral, go;
    };
    const Moment moments[] = {
        {0.5f, "countdown_3.png", true, false},
        {1.25f, "countdown_2.png", true, false},
        {2.5f, "countdown_1.png", true, false},
        {3.5f, "countdown_go.png", false, true},
        {4.8f, "countdown_clear.png", false, false},
    };
    int previousFace = -1;
    for (const Moment& m : moments) {
        Png png = At(m.at, m.picture);
        ASSERT_EQ(png.w, 1600);
        const int orange = CountNear(png, middle, face, 0.2f), outline = CountNear(png, middle, edge, 0.12f);
        const int greens = CountNear(png, Rect(500, 300, 600, 300), green, 0.2f);
        if (m.numeral) {
            EXPECT_GT(orange, 3000) << m.picture;
            EXPECT_GT(outline, 1500) << m.picture << ": a dark outline round the face";
            EXPECT_NE(orange, previousFace) << m.picture << ": another numeral than a second before";
        } else {
            EXPECT_LT(orange, 300) << m.picture;
        }
        if (m.go) EXPECT_GT(greens, 5000) << m.picture;
        else EXPECT_LT(greens, 300) << m.picture;
        previousFace = orange;
    }
    engine::GameObject::DestroyImmediate(effect);
}

}  // namespace
