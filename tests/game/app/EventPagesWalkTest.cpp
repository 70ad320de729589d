// A headless player's walk through the daily-task, achievement and activity pages with taps on the screen, from a
// save past the first game with a finished daily task, against a loopback game server that sends two activities;
// and the activity button of a game without network.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/ItemSystem.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/ResourcePath.h"
#include "foundation/TextSystem.h"
#include "game/app/support/GameProcess.h"
#include "game/app/support/LogLines.h"
#include "game/app/support/SignInSeed.h"
#include "netpeer/FakeDirectory.h"
#include "netpeer/FakeGameServer.h"

namespace {

using kivo::testing::LinesInOrder;
using kivo::testing::TapAt;

using kivo::testing::GameExit;
using kivo::testing::ScratchFolder;

constexpr uint32_t kGun = 30003;

/// A save in the folder as the game leaves it after the first game, with its first daily task of today
/// finished; the id of that task.
uint32_t PrepareSave(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    engine::Runtime runtime;
    runtime.MakeCurrent();
    engine::ResourcePath::SetRoot(KIVO_TEST_RESOURCE_DIR);
    engine::PreferenceStore::SetLocation(dir / "preferences.db");
    TextSystem::instance().ClearAll();
    TextSystem::instance().LoadGameTextFromConfig("ENG");
    ItemSystem::instance().DoInitialize();
    PlayerArchiveMgr& archive = PlayerArchiveMgr::instance();
    archive.DoInitialize();
    archive.pPlayerArchiveInfo()->pIsFirstInGame(false);
    archive.SaveIsFirstInGame(true);
    const auto tasks = archive.GetTaskArchiveList();
    EXPECT_FALSE(tasks.empty());
    if (tasks.empty()) return 0;
    tasks[0]->mTaskState = ETaskState::Finish;
    tasks[0]->mNumProgress = tasks[0]->mDenProgress;
    archive.SaveTaskData(true);
    // Today's claim made, so no calendar covers the main menu the taps are aimed at.
    kivo::testing::MarkTodaysSignInClaimed(archive);
    engine::PreferenceStore::SetLocation({});
    return tasks[0]->mId;
}

std::string Text(std::string_view key) { return TextSystem::instance().pGameText().GetData(key); }

GameExit Walk(const std::filesystem::path& folder, std::vector<std::string> net, double seconds,
              const std::vector<std::vector<std::string>>& taps) {
    // Paced frames (no --dt): the servers answer in wall time, which an unpaced run outruns.
    std::vector<std::string> args{"--headless", "--lang", "ENG", "--data-dir", (folder / "save").string(),
                                  "--frames", std::to_string(static_cast<int>(seconds * 60))};
    args.insert(args.end(), net.begin(), net.end());
    for (const auto& tap : taps) args.insert(args.end(), tap.begin(), tap.end());
    return kivo::testing::RunGame(args, folder, {{"TZ", "UTC"}});
}

// The shortcut column's task, achievement and activity buttons, right to left from the top right corner.
constexpr int kColumnY = 590;
constexpr int kTaskX = 1200, kAchievementX = 1364, kActivityX = 1446;

TEST(EventPagesWalk, TasksClaimAchievementsAndAnActivityLookToTheGunScreen) {
    ScratchFolder folder;
    setenv("TZ", "UTC", 1);
    const uint32_t task = PrepareSave(folder.Path() / "save");
    ASSERT_NE(task, 0u);

    netpeer::FakeGameServer gameServer;
    netpeer::FakeGameServer::Script script;
    script.activities = {{.id = 31, .title = "Gun week", .type = 1004, .param = static_cast<int32_t>(kGun),
                          .btnActionType = 1, .btnAction = 2, .titleTips = "Try the new car", .content = "Unlock it this week."},
                         {.id = 32, .title = "Sign in", .type = 1001, .param = 7, .btnActionType = 3, .btnAction = 0,
                          .titleTips = "Seven days", .content = "Sign in seven days."}};
    gameServer.SetScript(script);
    netpeer::FakeDirectory directory(&gameServer);
    netpeer::FakeDirectory::Script dirScript;
    dirScript.gsPort = gameServer.Port();
    directory.SetScript(dirScript);

    GameExit run = Walk(folder.Path(),
                        {"--set", "net.dir_port=" + std::to_string(directory.Port()), "--set", "net.reachability=always"},
                        24.0,
                        {TapAt(800, 370, 1.0),                     // the boot page
                         TapAt(kTaskX, kColumnY, 8.5),             // daily tasks; the highlight blocks input for 2.6 s
                         TapAt(1198, 478, 11.5),                   // the first row's claim button
                         TapAt(800, 190, 13.0),                    // the reward popup's button
                         TapAt(1308, 658, 14.5),                   // the daily tasks' close button
                         TapAt(kAchievementX, kColumnY, 16.0),     // achievements
                         TapAt(1338, 668, 18.0),                   // their close button
                         TapAt(kActivityX, kColumnY, 19.5),        // activities, the first one selected
                         TapAt(1000, 90, 21.5)});                  // its look button
    ASSERT_EQ(run.code, 0) << run.output;
    EXPECT_TRUE(LinesInOrder(run.output, {"game state GSMainMenu", "page UIPDailyTask shown", "page UIPGetReward shown",
                                     "page UIPAchievement shown", "page UIPActivities shown",
                                     "activity look: gun screen with item " + std::to_string(kGun),
                                     "game state GSGunChoose"}))
        << run.output;
    size_t requests = 0;
    for (const auto& r : gameServer.Peer().Frames()) requests += r.frame.msgId == 5005;
    EXPECT_GE(requests, 1u) << "the list came from the game server";

    // The claim was saved.
    engine::PreferenceStore store(folder.Path() / "save" / "preferences.db");
    EXPECT_NE(store.GetString("task_list").find(std::to_string(task) + ",GetAward"), std::string::npos)
        << store.GetString("task_list");
}

TEST(EventPagesWalk, WithoutNetworkTheActivityButtonSaysSo) {
    ScratchFolder folder;
    setenv("TZ", "UTC", 1);
    ASSERT_NE(PrepareSave(folder.Path() / "save"), 0u);
    GameExit run = Walk(folder.Path(), {"--set", "net.reachability=never"}, 10.0,
                        {TapAt(800, 370, 1.0), TapAt(kActivityX, kColumnY, 8.5)});
    ASSERT_EQ(run.code, 0) << run.output;
    EXPECT_TRUE(LinesInOrder(run.output, {"game state GSMainMenu", "float tip: " + Text("Common.NotConnect")})) << run.output;
    EXPECT_EQ(run.output.find("page UIPActivities shown"), std::string::npos) << run.output;
}

}  // namespace
