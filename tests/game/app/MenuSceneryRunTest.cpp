#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/support/Screenshot.h"
#include "engine/support/XvfbSession.h"
#include "game/app/support/GameProcess.h"
#include "game/app/support/SignInSeed.h"

// The game from a fresh save to the main menu: the new player's driver stands on the turntable under the
// menu camera, in the log of a headless run and on the screen of a window.
namespace {

using kivo::testing::GameExit;
using kivo::testing::RunGame;
using kivo::testing::ScratchFolder;

constexpr const char* kScenery = "menu scenery: driver Character/20001 on CarBase, vehicle none, pet none";

TEST(MenuSceneryRun, AHeadlessRunBuildsTheNewPlayersDriverOnTheTurntable) {
    ScratchFolder folder;
    GameExit run = RunGame({"--headless", "--dt", "0.016", "--data-dir", folder.Path().string(), "--frames", "420",
                            "--tap", "800,370@1"},
                           folder.Path());
    ASSERT_EQ(run.code, 0) << run.output;
    EXPECT_NE(run.output.find(kScenery), std::string::npos) << run.output;
}

TEST(MenuSceneryRun, TheDriverIsOnScreenInTheTurntablesPlace) {
    auto xvfb = std::make_unique<engine::testing::XvfbSession>(1600, 740);
    if (!xvfb->Ok()) GTEST_SKIP() << xvfb->Error();
    ScratchFolder folder;
    kivo::testing::MarkTodaysSignInClaimed(folder.Path());
    std::string shot = (folder.Path() / "menu.png").string();
    GameExit run = RunGame({"--dt", "0.016", "--data-dir", folder.Path().string(), "--frames", "420", "--tap",
                            "800,370@1", "--screenshot", shot},
                           folder.Path());
    ASSERT_EQ(run.code, 0) << run.output;
    ASSERT_NE(run.output.find(kScenery), std::string::npos) << run.output;
    engine::testing::Png png = engine::testing::ReadPng(shot);
    ASSERT_GT(png.w, 0) << run.output;
    // The driver's place: the middle of the screen, a little below centre. The stage round it is cool navy
    // and cyan, the driver's suit warm.
    float sx = png.w / 1600.0f, sy = png.h / 740.0f;
    engine::Rect turntable(760 * sx, 300 * sy, 80 * sx, 160 * sy);
    engine::Rect side(100 * sx, 300 * sy, 80 * sx, 160 * sy);
    auto warm = [&png](engine::Rect r) {
        int n = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
                engine::Color c = png.At(x, y);
                if (c.r > c.b + 0.15f) ++n;
            }
        return n;
    };
    int area = static_cast<int>(turntable.width * turntable.height);
    EXPECT_GT(warm(turntable), area / 4) << "the driver stands on the turntable";
    EXPECT_LT(warm(side), area / 50) << "beside it only the stage";
}

}  // namespace
