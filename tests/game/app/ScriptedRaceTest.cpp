// The scripted race from the command line: "--mission N" from the boot page straight into the race, with
// "--autopilot" steering it; an unknown mission is refused before the game starts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/app/support/GameProcess.h"

namespace {

using kivo::testing::GameExit;
using Args = std::vector<std::string>;

GameExit RunHeadless(const Args& args) {
    kivo::testing::ScratchFolder folder;
    Args all{"--headless", "--data-dir", (folder.Path() / "save").string()};
    all.insert(all.end(), args.begin(), args.end());
    return kivo::testing::RunGame(all, folder.Path());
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
// the race on the autopilot.
TEST(ScriptedRace, MissionOneRunsFromTheBootPageThroughTheCountdownToItsEnd) {
    GameExit run = RunHeadless({"--frames", "14000", "--dt", "0.02", "--mission", "1", "--autopilot", "--tap", "800,370@1",
                                "--tap", "800,185@11", "--tap", "800,166@12", "--tap", "800,196@13", "--tap", "800,600@15"});
    ASSERT_EQ(run.code, 0) << run.output;
    for (const char* line : {"scripted race: the player owns no vehicle, so races gun 30001", "scripted race: mission 1 in shouji01",
                             "game state GSRace in scene shouji01", "scripted race: started at "})
        EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
    // The autopilot keeps to the middle of the road, so traffic may knock it out before the line; then it
    // declines the revive offer and the race ends lost.
    EXPECT_NE(run.output.find("scripted race: over after "), std::string::npos) << run.output;
    if (run.output.find("scripted race: knocked out on lap ") != std::string::npos) {
        EXPECT_NE(run.output.find("scripted race: the autopilot declines the revive offer"), std::string::npos);
    }
    EXPECT_EQ(run.output.find("GSMainMenu"), std::string::npos) << run.output;
}

}  // namespace
