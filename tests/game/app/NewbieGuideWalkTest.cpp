// The newbie guide headless from a fresh save, tapped as a new player taps: the boot page, the sign-in page
// with the award guide, the claim and its popup, the vehicle guide straight after (30001 bought, equipped,
// back to the main menu), the first-mission guide (mission 1's dialog, start) into the race; then the three
// flags in the save, and a restart that starts no guide. And a quit between the purchase and the equip: the
// next start resumes the vehicle guide at the equip, nothing bought twice.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "data/archive/PlayerArchiveMgr.h"
#include "data/config/GunCfg.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/app/support/GameProcess.h"
#include "game/app/support/LogLines.h"
#include "game/meta/MetaTestEnv.h"
#include "meta/NewbieGuideMgr.h"

namespace {

using kivo::testing::LinesInOrder;

using kivo::testing::GameExit;

class NewbieGuideWalkTest : public MetaTest {
protected:
    /// A headless run over the save folder with the taps, to its last frame.
    static GameExit Walk(const std::filesystem::path& folder, int frames, const std::vector<std::string>& taps) {
        std::vector<std::string> args{"--headless", "--dt", "0.016", "--frames", std::to_string(frames), "--lang", "ENG",
                                      "--data-dir", folder.string()};
        for (const std::string& tap : taps) args.insert(args.end(), {"--tap", tap});
        return kivo::testing::RunGame(args, folder);
    }
    /// The save the game left, as the next start reads it.
    PlayerArchiveMgr& ReadSave(const std::filesystem::path& folder) {
        // On the day the game ran, so the month's claims count.
        At(static_cast<double>(std::time(nullptr)));
        engine::PreferenceStore::SetLocation(folder / "preferences.db");
        return Restart();
    }
    static bool Has(const std::string& log, const std::string& text) { return log.find(text) != std::string::npos; }
    /// Whether the texts come in this order.
    uint32_t FirstGunPrice() const { return Item(NewbieGuideMgr::FIRST_GUN_ID)->pGunCfg()->pCost_Coin(); }
};

// Where the guided controls stand on the 1600 x 740 screen, from the bottom left.
constexpr const char* MASK = "800,600";  // anywhere on the dark mask: a talk read

TEST_F(NewbieGuideWalkTest, AFreshSaveIsGuidedFromTheSignInAwardToTheFirstRace) {
    kivo::testing::ScratchFolder folder;
    const std::vector<std::string> taps = {
        "800,370@1",                // the boot page
        std::string(MASK) + "@8",   // the welcome
        std::string(MASK) + "@9",   // and the word on the guide
        "338,499@10",          // today's award
        "800,190@11.5",             // the reward popup's button
        "1340,660@13",           // the calendar's back button
        std::string(MASK) + "@15",  // the vehicle guide's word
        "100,78@16",                // the vehicles button
        std::string(MASK) + "@18",  // the word on the first vehicle
        "140,583@19.5",           // the first vehicle of the list
        "800,60@20.5",             // buy
        std::string(MASK) + "@22",  // the word on equipping it
        "800,60@23",             // equip
        "80,66@24",            // back to the main menu
        std::string(MASK) + "@27",  // the first-mission guide's word
        "1420,80@28",               // GO
        std::string(MASK) + "@31",  // the word on the mission map
        "600,483@32",               // mission 1
        "1158,128@34",              // the dialog's start
    };
    GameExit run = Walk(folder.Path(), 2600, taps);
    ASSERT_EQ(run.code, 0) << run.output;
    const std::string& log = run.output;
    EXPECT_TRUE(LinesInOrder(log, {"SIGN_AWARD guide begins", "arrow on Guide.SignInAward", "arrow on Guide.SignInClose",
                              "SIGN_AWARD guide finished", "WEAPON guide begins", "arrow on Guide.WeaponEntrance",
                              "game state GSGunChoose", "arrow on Guide.WeaponSelect", "arrow on Guide.WeaponBuy",
                              "arrow on Guide.WeaponEquip", "arrow on Guide.ReturnMainMenu", "WEAPON guide finished",
                              "BATTLE guide begins", "arrow on Guide.MainGo", "game state GSMissionChoose",
                              "arrow on Guide.MissionSelect", "arrow on Guide.MissionStart", "BATTLE guide finished",
                              "game state GSRace in scene shouji01"}))
        << log;
    EXPECT_FALSE(Has(log, "guide ends,")) << log;

    PlayerArchiveMgr& saved = ReadSave(folder.Path());
    EXPECT_TRUE(NewbieGuideMgr::isSignAwardFinish());
    EXPECT_TRUE(NewbieGuideMgr::isWeaponFinish());
    EXPECT_TRUE(NewbieGuideMgr::isBattleFinish());
    EXPECT_EQ(Info().pCurGunId(), NewbieGuideMgr::FIRST_GUN_ID);
    EXPECT_EQ(Info().pSignInDays(), 1u);
    // A new player's 100 energy paid the race's 16; the wall clock gives a point back every 10 s, which a slow
    // run (under the sanitizers) may reach before the walk ends.
    EXPECT_GE(saved.GetEnergy(), 84u);
    EXPECT_LE(saved.GetEnergy(), 90u);
    engine::PreferenceStore::SetLocation({});

    GameExit again = Walk(folder.Path(), 700, {"800,370@1"});
    ASSERT_EQ(again.code, 0) << again.output;
    EXPECT_TRUE(Has(again.output, "game state GSMainMenu")) << again.output;
    EXPECT_FALSE(Has(again.output, "guide begins")) << again.output;
}

TEST_F(NewbieGuideWalkTest, AQuitBetweenThePurchaseAndTheEquipResumesAtTheEquipWithNothingBoughtTwice) {
    kivo::testing::ScratchFolder folder;
    const std::vector<std::string> toThePurchase = {
        "800,370@1",      std::string(MASK) + "@8", std::string(MASK) + "@9", "338,499@10", "800,190@11.5",
        "1340,660@13", std::string(MASK) + "@15", "100,78@16",              std::string(MASK) + "@18",
        "140,583@19.5", "800,60@20.5",
    };
    GameExit first = Walk(folder.Path(), 1350, toThePurchase);
    ASSERT_EQ(first.code, 0) << first.output;
    ASSERT_TRUE(Has(first.output, "arrow on Guide.WeaponBuy")) << first.output;
    ReadSave(folder.Path());
    ASSERT_TRUE(Archive().IsOwnItem(NewbieGuideMgr::FIRST_GUN_ID));
    EXPECT_FALSE(NewbieGuideMgr::isWeaponFinish());
    const uint32_t coins = Archive().GetCoin();
    engine::PreferenceStore::SetLocation({});

    // Today's claim is made, so the main menu itself starts the vehicle guide.
    GameExit second = Walk(folder.Path(), 1100, {"800,370@1", std::string(MASK) + "@7", "100,78@8",
                                                 std::string(MASK) + "@10", "140,583@11.5", "800,60@12.5",
                                                 "80,66@13.5"});
    ASSERT_EQ(second.code, 0) << second.output;
    EXPECT_TRUE(LinesInOrder(second.output, {"WEAPON guide begins", "arrow on Guide.WeaponSelect", "arrow on Guide.WeaponEquip",
                                        "WEAPON guide finished", "BATTLE guide begins"}))
        << second.output;
    EXPECT_FALSE(Has(second.output, "arrow on Guide.WeaponBuy")) << second.output;
    ReadSave(folder.Path());
    EXPECT_EQ(Archive().GetItemArchiveInfo(NewbieGuideMgr::FIRST_GUN_ID)->mCount, 1u);
    EXPECT_EQ(Archive().GetCoin(), coins);
    EXPECT_EQ(Info().pCurGunId(), NewbieGuideMgr::FIRST_GUN_ID);
    EXPECT_TRUE(NewbieGuideMgr::isWeaponFinish());
    engine::PreferenceStore::SetLocation({});
}

}  // namespace
