// A headless player's walk with taps on the screen, from a save past the first game with today's sign-in
// open: at the first entry the calendar opens by itself, the day is claimed, its popup closed and the
// calendar left; the next start that day opens none. Then the settings (music off and on, about, help, the
// rating prompt answered with 3 stars), the new-player pack's service button with a message sent offline,
// and the notice.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/ItemSystem.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/ResourcePath.h"
#include "foundation/SimpleLSManager.h"
#include "foundation/TextSystem.h"
#include "game/app/support/GameProcess.h"
#include "game/app/support/LogLines.h"
#include "game/app/support/SignInSeed.h"
#include "meta/LogicCustomService.h"

namespace {

using kivo::testing::LinesInOrder;
using kivo::testing::TapAt;

using kivo::testing::GameExit;
using kivo::testing::ScratchFolder;

/// A save in the folder as the game leaves it after the first game, a car chosen and nothing signed yet.
void PrepareSave(const std::filesystem::path& dir) {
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
    archive.UpdateItem(30001, 1, false);
    archive.SaveItemData(false);
    // Past the newbie guides too, so no guide's mask covers the menu the taps are aimed at.
    kivo::testing::MarkNewbieGuidesFinished(archive);
    SimpleLSManager::instance().SetUInt("Cur_Gun_ID", 30001);
    SimpleLSManager::instance().Save();
    engine::PreferenceStore::SetLocation({});
}

/// The days signed this month in the save, as the game reads them.
uint32_t SignedDays(const std::filesystem::path& dir) {
    engine::Runtime runtime;
    runtime.MakeCurrent();
    engine::PreferenceStore::SetLocation(dir / "preferences.db");
    const uint32_t days = SimpleLSManager::instance().GetUInt("keystore_signin_days", 0);
    engine::PreferenceStore::SetLocation({});
    return days;
}

std::string Text(std::string_view key) { return TextSystem::instance().pGameText().GetData(key); }

GameExit Walk(const std::filesystem::path& folder, double seconds, const std::vector<std::vector<std::string>>& steps) {
    std::vector<std::string> args{"--headless", "--dt", "0.02", "--lang", "ENG", "--data-dir", (folder / "save").string(),
                                  "--frames", std::to_string(static_cast<int>(seconds / 0.02)), "--set",
                                  "net.reachability=never"};
    for (const auto& step : steps) args.insert(args.end(), step.begin(), step.end());
    return kivo::testing::RunGame(args, folder, {{"TZ", "UTC"}});
}

size_t Count(const std::string& output, const std::string& line) {
    size_t n = 0;
    for (size_t at = output.find(line); at != std::string::npos; at = output.find(line, at + line.size())) ++n;
    return n;
}

// Screen points, from the bottom left of the 1600 x 740 screen.
constexpr int kSettingsX = 1536, kSettingsY = 504;  // the shortcut column's settings button
constexpr int kNoticeX = 1282, kColumnY = 590;      // the notice button in the top row

TEST(SettingsWalk, TheCalendarOpensByItselfOnceADayThenTheSettingsServiceAndNotice) {
    ScratchFolder folder;
    setenv("TZ", "UTC", 1);
    PrepareSave(folder.Path() / "save");

    // First start of the day: the calendar opens over the main menu.
    GameExit first = Walk(folder.Path(), 15.0,
                          {TapAt(800, 370, 1.0),     // the boot page
                           TapAt(338, 499, 9.0),     // the first day, claimable
                           TapAt(800, 190, 10.5),    // the reward popup's button
                           TapAt(1340, 660, 11.5),   // the calendar's close button
                           TapAt(kSettingsX, kSettingsY, 12.5)});  // reaches the bare main menu
    ASSERT_EQ(first.code, 0) << first.output;
    EXPECT_TRUE(LinesInOrder(first.output, {"game state GSMainMenu", "page UIPSignIn shown", "page UIPGetReward shown",
                                       "page UIPSetSystem shown"}))
        << first.output;
    EXPECT_EQ(SignedDays(folder.Path() / "save"), 1u);

    // The same day again: no calendar, so the taps meet the main menu.
    GameExit second = Walk(
        folder.Path(), 30.0,
        {TapAt(800, 370, 1.0),                    // the boot page
         TapAt(kSettingsX, kSettingsY, 9.0),      // settings
         TapAt(530, 430, 10.0),                   // music off
         TapAt(530, 430, 10.5),                   // and on
         TapAt(530, 260, 11.0),                   // about
         TapAt(800, 150, 12.0),                   // its back button
         TapAt(800, 260, 12.5),                   // help
         TapAt(800, 120, 13.5),                   // its back button
         TapAt(1070, 260, 14.0),                  // rate us
         TapAt(800, 380, 15.0),                   // the third star
         TapAt(1070, 210, 15.5),                  // rate now: thanks
         TapAt(800, 146, 16.5),                   // the settings' back button
         TapAt(64, 580, 17.5),                    // the new-player pack
         TapAt(460, 155, 19.0),                   // its customer-service button
         TapAt(800, 320, 20.0),                   // the message field
         {"--type", "can not buy@20.5"},        //
         TapAt(1080, 140, 21.0),                  // send
         TapAt(520, 140, 22.0),                   // close the service page
         TapAt(1160, 620, 23.0),                  // close the pack
         TapAt(kNoticeX, kColumnY, 24.5),         // the notice
         TapAt(800, 144, 26.0)});                 // its back button
    ASSERT_EQ(second.code, 0) << second.output;
    EXPECT_EQ(second.output.find("page UIPSignIn shown"), std::string::npos) << second.output;
    EXPECT_TRUE(LinesInOrder(second.output,
                        {"game state GSMainMenu", "page UIPSetSystem shown", "page UIPAbout shown", "page UIPHelp shown",
                         "page UIPGotoRating shown", "float tip: " + Text("Rating.Unlike.Thanks"), "page UIPGiftNewPlayer shown",
                         "page UIPCustomService shown", "float tip: " + Text(LogicCustomService::TEXT_NOT_REACHABLE),
                         "page UIPNetNotice shown"}))
        << second.output;
    EXPECT_EQ(Count(second.output, "page UIPSetSystem shown"), 1u);
    EXPECT_EQ(Count(second.output, "float tip: " + Text("CS.Suggest.Error")), 0u) << "the message was typed";
    EXPECT_EQ(SignedDays(folder.Path() / "save"), 1u) << "no second claim";
    engine::PreferenceStore store(folder.Path() / "save" / "preferences.db");
    EXPECT_TRUE(store.HasKey("is_open_audio"));
    EXPECT_EQ(store.GetInt("is_open_audio"), 1) << "music switched off and on again";
}

}  // namespace
