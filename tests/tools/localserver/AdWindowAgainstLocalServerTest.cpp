/*
 * One engine runtime, the game's network, UI and ad services and a separate server process are
 * driven together here, and the result is judged from object states, the server's log and pixels
 * in screenshots. The server must be serving first, because its ports go into the settings before
 * the network and ad services start. After that time moves only through the frames helper, which
 * steps the runtime, the network and the UI in that order. The settings are process-wide, so the
 * end of the test puts the old ones back.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "ads/KivoAds.h"
#include "ads/AdsSettings.h"
#include "app/AppGameConfigAdServices.h"
#include "app/AppNetCodeServices.h"
#include "app/GameConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/math/Rect.h"
#include "engine/media/VideoPlayer.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Renderer.h"
#include "engine/resources/ResourcePath.h"
#include "engine/support/Screenshot.h"
#include "engine/support/ScreenshotWindow.h"
#include "foundation/TextSystem.h"
#include "game/app/support/GameProcess.h"
#include "net/NetCodeMgr.h"
#include "net/NetMgr.h"
#include "net/NetSettings.h"
#include "tools/localserver/support/ServerProcess.h"
#include "ui/UIPSysMsgDlg.h"
#include "ui/UISystem.h"

// The cross-promotion window in a real window under Xvfb, against the local server with its ad service as a
// child process: the start-up exchange turns the window on, the ad list comes from the local ad server and
// its placeholder video is downloaded and played over the menu; a modal dialog hides it, its closing shows it.
namespace {

using engine::Color;
using engine::Rect;
using engine::testing::CountNear;
using engine::testing::Png;

// The shell's services with the main menu as the current state (no states are built here).
class MainMenuServices : public AppNetCodeServices {
public:
    // Reports the main menu without any state having been built, so the ad window sees the menu as
    // the current state.
    std::string GetTopGameStateName() override { return NetCodeMgr::MAIN_MENU_STATE; }
};

TEST(AdWindowAgainstLocalServer, TheMainMenuPlaysTheDownloadedVideoAndAModalPageHidesItUntilItCloses)
{
    kivo::testing::ScratchFolder folder;
    const std::filesystem::path source = std::filesystem::path(KIVO_TEST_RESOURCE_DIR).parent_path();
    // Port 0 lets the system pick free ports, so runs side by side do not collide; the chosen ones
    // are read back through DirPort and AdsDirPort.
    localserver::testing::ServerProcess server(
        folder.Path() / "server.db",
        {"--with-ads", "--ads-dir-port", "0", "--ads-port", "0", "--switches", (source / "tools/localserver/play.switches").string()});
    ASSERT_TRUE(server.Serving() && server.AdsDirPort() != 0) << server.Process().Output();

    engine::Runtime runtime;
    engine::testing::ScreenshotWindow screen(runtime, 1600, 740);
    // The skip comes before the settings are changed, so a machine without a usable window leaves
    // them as they were.
    if (!screen.SkipReason().empty()) GTEST_SKIP() << screen.SkipReason();
    engine::ResourcePath::SetRoot(KIVO_TEST_RESOURCE_DIR);
    ASSERT_TRUE(engine::GlyphAtlas::Instance().HasFont());
    engine::PreferenceStore::SetLocation(folder.Path() / "save" / "preferences.db");
    // These are copies, not references, so they keep the old values while the instances are
    // changed below.
    const NetSettings oldNet = NetSettings::instance();
    const AdsSettings oldAds = AdsSettings::instance();
    NetSettings::instance().mDirHost = "127.0.0.1";
    NetSettings::instance().mDirPort = server.DirPort();
    NetSettings::instance().mReachability = "always";
    AdsSettings::instance().mDirHost = "127.0.0.1";
    AdsSettings::instance().mDirPort = server.AdsDirPort();

    // The same grey is counted in the picture later: where the card covers the menu, little of it
    // may be left.
    const Color grey(0.8f, 0.8f, 0.8f);
    auto* background = engine::GameObject::Create("Background")->AddComponent<engine::Camera>();
    background->backgroundColor = grey;
    background->cullingMask = 0;
    UISystem::instance().DoInit();
    UISystem::InstallServiceTickSteps();
    TextSystem::instance().DoInit(ELangType::ENG);
    GameConfig::Init();
    NetMgr::instance().DoInit();
    NetCodeServices::Install(std::make_unique<MainMenuServices>());
    NetCodeMgr::Init();
    KivoAds::DoInit(1, 20010001, 1600.0f, 740.0f, true);
    GameConfigAdServices::Install(std::make_unique<AppGameConfigAdServices>());
    KivoAds& ads = *KivoAds::instance();
    // Advances in steps of 0.05 s. The small amount taken off the limit keeps float rounding from
    // adding a step: 0.5 gives ten steps, and 0.05 gives exactly one.
    auto frames = [&](float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.05f) {
            runtime.Step(0.05f);
            NetMgr::instance().DoUpdate(0.05f);
            UISystem::Update(0.05f);
        }
    };
    // The limit is 30 s of real time, not game time, because the server process and the download
    // run on the real clock. The condition is tested once more at the end, so success in the last
    // frame still counts.
    auto runUntil = [&](const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done() && std::chrono::steady_clock::now() < until) frames(0.05f);
        return done();
    };
    // Saves the window, reads the file back for the pixel checks, and keeps a copy outside the
    // scratch folder only when KIVO_KEEP_PICTURES is set.
    auto shoot = [&](const std::string& name) {
        const auto file = folder.Path() / name;
        EXPECT_TRUE(screen.GetRenderer().SaveScreenshot(file));
        if (std::getenv("KIVO_KEEP_PICTURES")) {
            std::filesystem::create_directories(KIVO_TEST_PICTURE_DIR);
            std::filesystem::copy_file(file, std::filesystem::path(KIVO_TEST_PICTURE_DIR) / name,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        return engine::testing::ReadPng(file);
    };

    // The new player's five seconds pass, the window shows and plays what the ad server listed.
    ASSERT_TRUE(runUntil([&] { return ads.IsPlaying() && !ads.IsLoading(); })) << server.Process().Output();
    frames(0.5f);
    // The player's address is a file below the preferences folder, which shows that it plays the
    // downloaded copy and not the server's address.
    const std::filesystem::path played = ads.m_VideoPlayer->Url();
    EXPECT_EQ(played.parent_path(), folder.Path() / "save" / "files");
    // Either listed ad may come first, so both names are accepted.
    EXPECT_TRUE(played.filename() == "0_201_moto_canyon.kvid" || played.filename() == "0_202_drift_isles.kvid") << played;
    // The server started on a new database, so this client is installation 1.
    EXPECT_TRUE(server.WaitForLog("6501 ad list for installation 1: 2 ads"));
    EXPECT_TRUE(ads.m_SmallWindowsAds->ActiveSelf());

    const Color amber(0.95f, 0.70f, 0.20f);
    const Color navy(0.06f, 0.16f, 0.30f);
    Png shown = shoot("ads_small_window.png");
    ASSERT_EQ(shown.w, 1600);
    // The amber frame round the video, the name plate under it, the card itself unlike the grey menu.
    EXPECT_GT(CountNear(shown, Rect(128, 214, 4, 198), amber, 0.1f), 150);
    // The areas are given in pixels: the plate has 320 * 40 = 12800, of which more than 4266 must
    // be navy. In the next check fewer than 5440 of 54400 may still be grey.
    EXPECT_GT(CountNear(shown, Rect(144, 170, 320, 40), navy, 0.08f), 320 * 40 / 3);
    EXPECT_LT(CountNear(shown, Rect(144, 230, 320, 170), grey, 0.04f), 320 * 170 / 10);

    UIPSysMsgDlg* dlg = UIPSysMsgDlg::Show("Notice", "A modal page over the menu");
    ASSERT_NE(dlg, nullptr);
    frames(1.0f);
    EXPECT_FALSE(ads.m_SmallWindowsAds->ActiveSelf());
    // Hiding only deactivates the window object; playback goes on behind the dialog.
    EXPECT_TRUE(ads.IsPlaying());
    Png covered = shoot("ads_small_window_modal.png");
    // The strip has 4 * 198 = 792 pixels. More than 150 amber ones mean the frame is there, fewer
    // than 20 mean it is gone; the gap between the limits leaves room for blended edges.
    EXPECT_LT(CountNear(covered, Rect(128, 214, 4, 198), amber, 0.1f), 20);

    dlg->Hide();
    frames(1.0f);
    EXPECT_TRUE(ads.m_SmallWindowsAds->ActiveSelf());
    Png again = shoot("ads_small_window_again.png");
    EXPECT_GT(CountNear(again, Rect(128, 214, 4, 198), amber, 0.1f), 150);

    // The client side is taken down before the server process stops, and the services installed
    // for this test are removed so that later tests do not meet them.
    UISystem::instance().CloseAllPage();
    NetMgr::instance().DoDestroy();
    NetCodeServices::Install(nullptr);
    GameConfigAdServices::Install(nullptr);
    NetSettings::instance() = oldNet;
    AdsSettings::instance() = oldAds;
    engine::PreferenceStore::SetLocation({});
    server.Stop();
}

}  // namespace
