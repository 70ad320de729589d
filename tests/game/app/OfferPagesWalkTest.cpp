// Headless walks through the offers from a save past the first game, without diamonds or props: the starter
// pack from the shortcut column and closed, the energy purchase ending in the recharge prompt and closed;
// and in mission 1 a prop button without props opening the prop offer over the paused race, whose close
// resumes it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/PreferenceStore.h"
#include "game/app/support/GameProcess.h"
#include "game/app/support/LogLines.h"
#include "game/app/support/SignInSeed.h"

namespace {

using kivo::testing::ExpectInOrder;

using kivo::testing::GameExit;
using Args = std::vector<std::string>;

/// A player who has finished the first race and the lessons, with no diamonds and no props.
void PrepareSave(const std::filesystem::path& dataDir) {
    std::filesystem::create_directories(dataDir);
    engine::PreferenceStore store(dataDir / "preferences.db");
    for (const char* flag : {"GUIDE_SIGNAWARD_FINISH", "GUIDE_WEAPON_FINISH", "GUIDE_BATTLE_FINISH", "GUIDE_CTRL_FINISH",
                             "GUIDE_SKILL_ANGRY_FINISH", "GUIDE_SKILL_DEFENCE_FINISH"})
        store.SetInt(flag, 1);
    store.SetInt("is_first_in_game", 0);
    // None of the four race props (id, count, count ever held).
    store.SetString("Key_Item_List_Prop", "50005,0,10|50006,0,10|50007,0,10|50008,0,10");
    ASSERT_TRUE(store.Save());
}

GameExit Walk(const Args& args) {
    kivo::testing::ScratchFolder folder;
    const auto save = folder.Path() / "save";
    PrepareSave(save);
    // Today's claim made, so no calendar opens over the menu.
    kivo::testing::MarkTodaysSignInClaimed(save);
    Args all{"--headless", "--lang", "ENG", "--data-dir", save.string()};
    all.insert(all.end(), args.begin(), args.end());
    return kivo::testing::RunGame(all, folder.Path());
}

TEST(OfferPagesWalk, TheStarterPackAndTheRechargePromptOpenAndCloseFromTheMainMenu) {
    // The boot page; the shortcut column's pack button, the pack's close cross; the energy plus, the buy box's
    // buy button, the prompt's close cross.
    GameExit run = Walk({"--dt", "0.02", "--frames", "900", "--tap", "800,370@1", "--tap", "64,570@6", "--tap", "1160,620@8",
                         "--tap", "1524,692@10", "--tap", "800,220@12", "--tap", "1130,590@14"});
    ASSERT_EQ(run.code, 0) << run.output;
    ExpectInOrder(run.output, {"game state GSMainMenu", "UIPGiftNewPlayer shown", "UIPGiftNewPlayer hidden", "BuyItem",
                               "UIPReChargePrompt shown", "UIPReChargePrompt hidden"});
    EXPECT_EQ(run.output.find("Unknown page class"), std::string::npos) << run.output;
}

TEST(OfferPagesWalk, APropButtonWithoutPropsOpensThePropOfferOverThePausedRaceAndItsCloseResumesIt) {
    // The boot page, the mode tip card's go button; once the race runs, the nitro button, then the offer's close.
    GameExit run = Walk({"--dt", "0.02", "--frames", "1500", "--mission", "1", "--tap", "800,370@1", "--tap", "800,185@11",
                         "--tap", "1490,108@24", "--tap", "1140,620@26"});
    ASSERT_EQ(run.code, 0) << run.output;
    ExpectInOrder(run.output, {"scripted race: started at ", "UIPGiftProp shown", "scripted race: paused",
                               "UIPGiftProp hidden", "scripted race: resumed"});
    EXPECT_EQ(run.output.find("Unknown page class"), std::string::npos) << run.output;
}

}  // namespace
