// A headless walk through the currency shop from a save past the first game with 100 diamonds: the top
// bar's coin plus opens the coin tab, a coin pack's exchange dialog is closed without a change, the diamond
// tab's fourth pack (690 diamonds) is bought, granted at once and doubled, and the shop's header counts to
// the new balance.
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

/// A player who has finished the first race and the lessons, with 100 diamonds.
void PrepareSave(const std::filesystem::path& dataDir) {
    std::filesystem::create_directories(dataDir);
    engine::PreferenceStore store(dataDir / "preferences.db");
    for (const char* flag : {"GUIDE_SIGNAWARD_FINISH", "GUIDE_WEAPON_FINISH", "GUIDE_BATTLE_FINISH", "GUIDE_CTRL_FINISH",
                             "GUIDE_SKILL_ANGRY_FINISH", "GUIDE_SKILL_DEFENCE_FINISH"})
        store.SetInt(flag, 1);
    store.SetInt("is_first_in_game", 0);
    store.SetString("Key_Item_List_Diamond", "10002,100,100");
    ASSERT_TRUE(store.Save());
}

TEST(MoneyShopWalk, CoinPlusAnExchangeClosedThenTheDiamondTabsFourthPackBoughtDoubledAndCounted) {
    kivo::testing::ScratchFolder folder;
    const auto save = folder.Path() / "save";
    PrepareSave(save);
    // Today's claim made, so no calendar opens over the menu.
    kivo::testing::MarkTodaysSignInClaimed(save);
    // The boot page; the coin plus; the first coin pack's exchange button, the dialog's close cross; the diamond
    // toggle; the fourth diamond pack's buy button.
    GameExit run = kivo::testing::RunGame({"--headless", "--lang", "ENG", "--data-dir", save.string(), "--dt", "0.02",
                                           "--frames", "1000", "--tap", "800,370@1", "--tap", "984,692@6", "--tap",
                                           "300,146@8", "--tap", "1150,550@10", "--tap", "256,650@12", "--tap",
                                           "1044,146@14"},
                                          folder.Path());
    ASSERT_EQ(run.code, 0) << run.output;
    // The dialog closed, or the diamond toggle under it would not have been reached; its coins never came.
    ExpectInOrder(run.output, {"game state GSMainMenu", "page UIPMoneyShopping shown", "page UIPSysMsgDlg shown",
                               "float tip: Cart of Diamonds purchased!", "float tip: First top-up: diamonds doubled!",
                               "UIPMoneyShopping: the wallet counts to 1480 diamonds and 20000 coins"});
    EXPECT_EQ(run.output.find("You got 60000 coins"), std::string::npos) << run.output;

    engine::PreferenceStore store(save / "preferences.db");
    const std::string diamonds = store.GetString("Key_Item_List_Diamond");
    EXPECT_EQ(diamonds.rfind("10002,1480,", 0), 0u) << diamonds;
}

}  // namespace
