// Two race views of each track under Xvfb, the chase camera behind the start and out on the track, with
// a car, a traffic car and tyre smoke in front: the pictures must match the stored ones within a small
// tolerance, so work on how frames are drawn never changes what a player sees. KIVO_UPDATE_LOOKS=1
// stores the pictures taken as the new references instead.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/resources/Instantiate.h"
#include "engine/support/Screenshot.h"
#include "engine/support/ScreenshotWindow.h"
#include "foundation/ParticleRootController.h"
#include "race/CameraMgr.h"
#include "TrackScene.h"

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr int kWidth = 800, kHeight = 370;

// How far a picture is from its reference: the mean difference per channel (0-255) and the share of
// pixels where some channel is off by more than a few steps.
struct Difference {
    double mean = 0.0;
    double shareOff = 0.0;
};

Difference Compare(const engine::testing::Png& a, const engine::testing::Png& b) {
    Difference d;
    size_t pixels = a.px.size() / 4, off = 0;
    double sum = 0.0;
    for (size_t i = 0; i < pixels; ++i) {
        int worst = 0;
        for (size_t c = 0; c < 3; ++c) {
            int delta = std::abs(static_cast<int>(a.px[i * 4 + c]) - static_cast<int>(b.px[i * 4 + c]));
            sum += delta;
            worst = std::max(worst, delta);
        }
        if (worst > 24) ++off;
    }
    d.mean = sum / static_cast<double>(pixels * 3);
    d.shareOff = static_cast<double>(off) / static_cast<double>(pixels);
    return d;
}

class TrackLookTest : public ::testing::TestWithParam<int> {};

TEST_P(TrackLookTest, TheRaceViewsLookAsStored) {
    const int map = GetParam();
    engine::Runtime runtime;
    engine::testing::ScreenshotWindow screen(runtime, kWidth, kHeight);
    if (!screen.SkipReason().empty()) GTEST_SKIP() << screen.SkipReason();
    GameObject* list = nullptr;
    ASSERT_FALSE(kivo::testing::LoadTrack(map, list).empty());
    ASSERT_NE(list, nullptr);
    GameObject* chase = engine::Instantiate("Camera/MainCamera");
    ASSERT_NE(chase, nullptr);
    CameraMgr::instance().mMainCameraTrans = chase->transform();
    GameObject* car = engine::Instantiate("Car/13001");
    GameObject* traffic = engine::Instantiate("PingMinChe/Car1/Car001A");
    GameObject* smoke[2] = {engine::Instantiate("Effect/SkidSmoke_Gonglu"), engine::Instantiate("Effect/SkidSmoke_Gonglu")};
    ASSERT_TRUE(car && traffic && smoke[0] && smoke[1]);
    for (GameObject* s : smoke) s->GetComponent<ParticleRootController>()->speedScale = 2.0f;

    const bool update = std::getenv("KIVO_UPDATE_LOOKS") != nullptr;
    const std::filesystem::path references = std::filesystem::path(KIVO_TEST_DATA_DIR) / "lint" / "TrackLook";
    struct View {
        const char* name;
        size_t checkpoint;
    };
    for (const View& view : {View{"start", 1}, View{"track", 40}}) {
        SCOPED_TRACE(view.name);
        ASSERT_LT(view.checkpoint, list->ChildCount());
        engine::Transform* cp = list->Child(view.checkpoint)->transform();
        chase->transform()->SetPosition(cp->Position() - cp->Forward() * 6.0f + Vector3::Up() * 3.2f);
        chase->transform()->SetRotation(cp->Rotation() * engine::Quaternion::Euler(8, 0, 0));
        // The car where the chase camera follows it, a traffic car further on, smoke at the car's rear wheels.
        Vector3 forward = cp->Forward(), right = cp->Right();
        car->transform()->SetPosition(cp->Position() + forward * 4.0f);
        car->transform()->SetRotation(cp->Rotation());
        traffic->transform()->SetPosition(cp->Position() + forward * 24.0f + right * 3.5f);
        traffic->transform()->SetRotation(cp->Rotation());
        for (size_t i = 0; i < 2; ++i) {
            smoke[i]->transform()->SetPosition(cp->Position() + forward * 2.6f + right * (i == 0 ? -0.8f : 0.8f));
            smoke[i]->transform()->SetRotation(cp->Rotation());
        }
        // The smoke builds up over a second of frames.
        for (int i = 0; i < 50; ++i) runtime.Step(0.02f);

        const std::string name = "look_shouji0" + std::to_string(map) + "_" + view.name;
        const std::filesystem::path shot = kivo::testing::PictureOf(name), reference = references / (name + ".png");
        ASSERT_TRUE(screen.GetRenderer().SaveScreenshot(shot));
        if (update) {
            std::filesystem::create_directories(references);
            std::filesystem::copy_file(shot, reference, std::filesystem::copy_options::overwrite_existing);
            continue;
        }
        engine::testing::Png got = engine::testing::ReadPng(shot), want = engine::testing::ReadPng(reference);
        ASSERT_EQ(got.w, kWidth);
        ASSERT_EQ(want.w, kWidth) << "no reference picture " << reference;
        ASSERT_EQ(want.h, got.h);
        Difference d = Compare(got, want);
        EXPECT_LT(d.mean, 1.0) << shot << " against " << reference;
        EXPECT_LT(d.shareOff, 0.003) << shot << " against " << reference;
    }
    CameraMgr::instance().mMainCameraTrans.Reset();
}

INSTANTIATE_TEST_SUITE_P(Tracks, TrackLookTest, ::testing::Values(1, 2, 3, 4, 5));

}  // namespace
