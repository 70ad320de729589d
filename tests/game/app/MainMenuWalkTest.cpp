// A headless walk through the main menu in real time, from a save past the first game, with loopback
// directory and game servers that switch the online gift on: boot, the online gift counting down and claimed
// after its minute with its popup closed, the shortcut panel folded and opened, a locked skill button's unlock
// tip closed, the vehicles to the gun screen and Back; then the coins in the save.
#include <gtest/gtest.h>

#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "data/archive/PlayerArchiveMgr.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/app/support/GameProcess.h"
#include "game/app/support/SignInSeed.h"
#include "game/meta/MetaTestEnv.h"
#include "netpeer/FakeDirectory.h"
#include "netpeer/FakeGameServer.h"

namespace {

using MainMenuWalk = MetaTest;

bool Entered(const std::string& output, const std::string& state) {
    return std::regex_search(output, std::regex("game state " + state + " in scene UIMainScene at"));
}

TEST_F(MainMenuWalk, OnlineGiftPanelLockedSkillAndVehiclesInOneRun) {
    kivo::testing::ScratchFolder folder;
    const auto save = folder.Path() / "preferences.db";
    engine::PreferenceStore::SetLocation(save);
    PlayerArchiveMgr& archive = NewPlayer();
    Info().pIsFirstInGame(false);
    archive.SaveIsFirstInGame(true);
    kivo::testing::MarkTodaysSignInClaimed(archive);
    const uint32_t coins = archive.GetCoin();
    engine::PreferenceStore::SetLocation({});

    netpeer::FakeGameServer server;
    netpeer::FakeGameServer::Script script;
    script.bools = uint64_t{1} << (9 - 1);
    server.SetScript(script);
    netpeer::FakeDirectory directory(&server);

    // Taps by the runtime's clock; the menu opens about five seconds in.
    const std::vector<std::string> taps = {
        "800,370@1",    // the boot page
        "64,360@40",    // the online gift while it counts: its tip
        "64,360@69",    // the online gift a minute after the menu opened: claimed
        "800,190@71",   // the reward popup's button
        "1536,590@73",  // fold the shortcut panel
        "1536,590@74",  // and open it
        "412,78@75",    // the locked skills
        "1256,616@76",  // the unlock tip's close cross
        "100,78@77",    // the vehicles
    };
    std::vector<std::string> args{"--headless", "--frames", "5400", "--lang", "ENG", "--data-dir", folder.Path().string(),
                                  "--set", "net.dir_port=" + std::to_string(directory.Port()), "--set",
                                  "net.reachability=always", "--back", "80"};
    for (const std::string& tap : taps) {
        args.push_back("--tap");
        args.push_back(tap);
    }
    // Paced in real time, for the gift's minute of the wall clock: some 80 s.
    kivo::testing::GameProcess game(args, folder.Path());
    ASSERT_TRUE(game.Started());
    kivo::testing::GameExit run = game.Wait(std::chrono::seconds(180));
    ASSERT_EQ(run.code, 0) << run.output;
    const std::string& out = run.output;
    EXPECT_TRUE(Entered(out, "GSMainMenu")) << out;
    EXPECT_NE(out.find("page UIPUnlockTipsBuy shown"), std::string::npos) << out;
    EXPECT_TRUE(Entered(out, "GSGunChoose")) << out;
    // Back from the gun screen is the main menu again.
    std::regex menu("game state GSMainMenu in scene UIMainScene at");
    EXPECT_EQ(std::distance(std::sregex_iterator(out.begin(), out.end(), menu), std::sregex_iterator()), 2) << out;

    engine::PreferenceStore::SetLocation(save);
    Restart();
    EXPECT_EQ(Archive().GetCoin(), coins + 20000);
    EXPECT_EQ(Info().pOnlineGiftStep(), 1);
}

}  // namespace
