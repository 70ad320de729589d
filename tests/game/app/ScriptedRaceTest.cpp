// The scripted race from the command line: "--mission N" from the boot page straight into the race, with
// "--autopilot" steering it; an unknown mission is refused before the game starts.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/prefs/PreferenceStore.h"
#include "engine/support/XvfbSession.h"
#include "game/app/support/GameProcess.h"

namespace {

using kivo::testing::GameExit;
using Args = std::vector<std::string>;
namespace fs = std::filesystem;

GameExit RunGameWith(const Args& args, bool headless) {
    kivo::testing::ScratchFolder folder;
    Args all{"--data-dir", (folder.Path() / "save").string()};
    if (headless) all.insert(all.begin(), "--headless");
    all.insert(all.end(), args.begin(), args.end());
    return kivo::testing::RunGame(all, folder.Path());
}

GameExit RunHeadless(const Args& args) { return RunGameWith(args, true); }

/// A mission raced on the autopilot as a new player's first race, with the README's taps: the boot page, the mode
/// tip card's go button, the lesson, the choice of steering and the guide's word.
Args FirstRace(const char* mission, const char* frames) {
    return {"--frames", frames, "--dt", "0.02", "--mission", mission, "--autopilot", "--tap", "800,370@1", "--tap", "800,185@11",
            "--tap", "800,166@12", "--tap", "800,196@13", "--tap", "800,600@15"};
}

Args MissionOne(const char* frames) { return FirstRace("1", frames); }

/// The scripted race's lines of a run's log, in order.
std::vector<std::string> RaceLines(const std::string& log) {
    std::vector<std::string> lines;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("scripted race: ", 0) == 0) lines.push_back(line);
    return lines;
}

TEST(ScriptedRace, AnUnknownMissionIsRefusedWithCodeTwo) {
    for (const char* id : {"9999", "71", "999"}) {
        GameExit run = RunHeadless({"--mission", id});
        EXPECT_EQ(run.code, 2) << id << "\n" << run.output;
        EXPECT_NE(run.output.find(std::string("--mission ") + id + ": no such mission (the missions are 1-70, 1000-1002)"),
                  std::string::npos)
            << run.output;
        EXPECT_EQ(run.output.find("boot page shown"), std::string::npos) << id << ": the game started";
    }
    GameExit zero = RunHeadless({"--mission", "0"});
    EXPECT_EQ(zero.code, 2);
    EXPECT_NE(zero.output.find("--mission 0: expected a whole number of 1 or more"), std::string::npos) << zero.output;

    GameExit help = RunHeadless({"--help"});
    EXPECT_NE(help.output.find("--mission N"), std::string::npos) << help.output;
    EXPECT_NE(help.output.find("--autopilot"), std::string::npos) << help.output;
}

// A new player's whole first race: boot page, mission 1 on map 1, the tip card's go button, the lesson's go
// button and the choice's confirm button tapped, the controls guide's word tapped away, then the countdown and
// the race on the autopilot, which wins it with three stars; the save holds the stars, the next mission open
// and the coins the race paid.
TEST(ScriptedRace, MissionOneRunsFromTheBootPageThroughTheCountdownToAThreeStarWin) {
    kivo::testing::ScratchFolder folder;
    const fs::path save = folder.Path() / "save";
    Args args{"--headless", "--data-dir", save.string()};
    for (const std::string& arg : MissionOne("14000")) args.push_back(arg);
    GameExit run = kivo::testing::RunGame(args, folder.Path());
    ASSERT_EQ(run.code, 0) << run.output;
    for (const char* line : {"scripted race: the player owns no vehicle, so races gun 30001", "scripted race: mission 1 in shouji01",
                             "game state GSRace in scene shouji01", "scripted race: started at "})
        EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
    EXPECT_EQ(run.output.find("scripted race: knocked out"), std::string::npos) << run.output;
    std::smatch over;
    const std::regex won("scripted race: over after [0-9.]+ s of race, rank 1, 3 stars, 800 \\+ ([0-9]+) coins: "
                         "You finished in the top three!");
    ASSERT_TRUE(std::regex_search(run.output, over, won)) << run.output;
    EXPECT_NE(run.output.find("page UIPFinishMission shown"), std::string::npos);
    EXPECT_EQ(run.output.find("GSMainMenu"), std::string::npos) << run.output;

    engine::PreferenceStore store(save / "preferences.db");
    const std::string missions = store.GetString("mission_list1");
    EXPECT_EQ(missions.rfind("1,0,3,", 0), 0u) << missions;
    EXPECT_NE(missions.find("|2,0,0,"), std::string::npos) << "mission 2 is open: " << missions;
    // The new player's 20000, the first win's 800 and the coins picked up.
    EXPECT_EQ(store.GetString("Key_Item_List_Coin").rfind("10001," + std::to_string(20800 + std::stoi(over[1])) + ",", 0), 0u)
        << store.GetString("Key_Item_List_Coin");
}

// An endless map opens after its chapter, to a car of its power range: on map 1 (4338 to 7236) gun 30004 at
// level 1, power 4710, tops out at 63 against the front three AI racers' 60 to 70; on map 2 (5382 to 11157)
// gun 30005, power 6710. The autopilot ends each run in the top three, and the run is the selected map's: its
// best score is the one stored. The starting car (power 1010, top speed 44) cannot: map 1's front three run at
// 45 or more even while leading.
TEST(ScriptedRace, AnEndlessRunWithACarOfTheMapsPowerEndsInTheTopThreeOnThatMap) {
    struct Run {
        const char* mission;
        const char* scene;
        const char* gun;
        size_t map;
    };
    for (const Run& endless : {Run{"1000", "shouji01", "30004", 1}, Run{"1001", "shouji03", "30005", 2}}) {
        SCOPED_TRACE(endless.mission);
        kivo::testing::ScratchFolder folder;
        const fs::path save = folder.Path() / "save";
        fs::create_directories(save);
        {
            engine::PreferenceStore store(save / "preferences.db");
            store.SetString("Key_Item_List_Gun", std::string(endless.gun) + ",1,1,1,1,1");
            store.SetString("Cur_Gun_ID", endless.gun);
            ASSERT_TRUE(store.Save());
        }
        Args args{"--headless", "--data-dir", save.string()};
        for (const std::string& arg : FirstRace(endless.mission, "14000")) args.push_back(arg);
        GameExit run = kivo::testing::RunGame(args, folder.Path());
        ASSERT_EQ(run.code, 0) << run.output;
        EXPECT_NE(run.output.find(std::string("scripted race: mission ") + endless.mission + " in " + endless.scene),
                  std::string::npos)
            << run.output;
        EXPECT_EQ(run.output.find("owns no vehicle"), std::string::npos) << "the save's car races: " << run.output;
        std::smatch over;
        const std::regex finished("scripted race: over after [0-9.]+ s of race, rank ([0-9]+), [0-9] stars, [0-9]+ \\+ [0-9]+ "
                                  "coins: Run complete! Counting your score...");
        ASSERT_TRUE(std::regex_search(run.output, over, finished)) << run.output;
        EXPECT_LE(std::stoi(over[1]), 3) << over[0];

        // The stamp, then the best scores of maps 1 to 3: only the raced map's is set.
        engine::PreferenceStore store(save / "preferences.db");
        std::vector<std::string> fields;
        std::istringstream record(store.GetString("Key_EndLess"));
        for (std::string field; std::getline(record, field, ',');) fields.push_back(field);
        ASSERT_GE(fields.size(), 4u) << store.GetString("Key_EndLess");
        for (size_t map = 1; map <= 3; ++map)
            EXPECT_EQ(fields[map] != "0", map == endless.map) << "map " << map << ": " << store.GetString("Key_EndLess");
    }
}

// Headless the frame skips all drawing; in a window it draws. Either way the same seeded race is raced: six
// seconds in, every racer stands on the same lap and checkpoint, at the same place, heading and speed.
TEST(ScriptedRace, ASeededRaceRunsTheSameHeadlessAndInAWindow) {
    GameExit headless = RunHeadless(MissionOne("1200"));
    ASSERT_EQ(headless.code, 0) << headless.output;
    std::vector<std::string> lines = RaceLines(headless.output);
    ASSERT_GE(lines.size(), 10u) << headless.output;
    EXPECT_EQ(lines[3].rfind("scripted race: under way after ", 0), 0u) << headless.output;

    auto xvfb = std::make_unique<engine::testing::XvfbSession>(1600, 740);
    if (!xvfb->Ok()) GTEST_SKIP() << xvfb->Error();
    GameExit window = RunGameWith(MissionOne("1200"), false);
    ASSERT_EQ(window.code, 0) << window.output;
    ASSERT_NE(window.output.find("render: OpenGL"), std::string::npos) << "no window: " << window.output;
    EXPECT_EQ(RaceLines(window.output), lines) << "headless:\n" << headless.output << "\nwindow:\n" << window.output;
}

}  // namespace
