#pragma once
// A meta-game test in a 1600 x 740 window over a plain grey background, for pictures of its pages.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/RenderLoaders.h"
#include "engine/support/Screenshot.h"
#include "engine/support/ScreenshotWindow.h"
#include "game/meta/MetaTestEnv.h"

class MetaScreenshotTest : public MetaTest {
protected:
    /// Derived set-ups go on only when this one did not skip or fail: `if (!Ready()) return;`.
    void SetUp() override {
        screen = std::make_unique<engine::testing::ScreenshotWindow>(runtime, 1600, 740);
        if (!screen->SkipReason().empty()) GTEST_SKIP() << screen->SkipReason();
        MetaTest::SetUp();
        engine::RenderLoaders::Register();
        ASSERT_TRUE(engine::GlyphAtlas::Instance().HasFont());
        auto* camera = engine::GameObject::Create("Background")->AddComponent<engine::Camera>();
        camera->backgroundColor = kGrey;
        camera->cullingMask = 0;
        background = engine::Handle<engine::GameObject>(camera->gameObject());
    }
    void TearDown() override {
        if (!screen || !screen->SkipReason().empty()) return;
        if (background.Get()) engine::GameObject::DestroyImmediate(background.Get());
        MetaTest::TearDown();
    }
    bool Ready() const { return !IsSkipped() && !HasFatalFailure(); }

    /// The window's picture saved under the name in the pictures folder, and read back.
    engine::testing::Png Shot(const std::string& name) {
        std::filesystem::create_directories(KIVO_TEST_PICTURE_DIR);
        auto file = std::filesystem::path(KIVO_TEST_PICTURE_DIR) / name;
        EXPECT_TRUE(screen->GetRenderer().SaveScreenshot(file));
        return engine::testing::ReadPng(file);
    }

    static constexpr engine::Color kGrey{0.8f, 0.8f, 0.8f, 1.0f};

    std::unique_ptr<engine::testing::ScreenshotWindow> screen;
    engine::Handle<engine::GameObject> background;
};
