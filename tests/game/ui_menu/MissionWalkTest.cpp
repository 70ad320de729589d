// The game tapped through headless from a prepared save (past the first game, missions 1 to 3 won with three
// stars, a vehicle): the main menu's GO, the mission map and its arrows, mission 4's dialog with a prop
// bought, closed, Back to the main menu; GO again and mission 1 started: its scene loads, and the save holds
// the ten props bought and 16 energy less.
#include <ctime>
#include <cstdint>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "data/archive/ArchiveStore.h"
#include "data/archive/LocalStorgeConst.h"
#include "data/config/PropCfg.h"
#include "game/app/support/GameProcess.h"
#include "game/app/support/SignInSeed.h"
#include "game/meta/MetaTestEnv.h"

namespace {

using kivo::testing::GameExit;

class MissionWalkTest : public MetaTest {
protected:
    static constexpr uint32_t ENERGY = 120;  // above the regeneration cap, so the run's wall clock adds none
    static constexpr uint32_t COINS = 50000;
    static constexpr uint32_t MISSILES = 3;

    /// The save of a player past the first game, written to the folder the game is given.
    void PrepareSave(const std::filesystem::path& dataDir) {
        At(static_cast<double>(std::time(nullptr)));
        NewPlayer();
        PlayerArchiveMgr& archive = Archive();
        for (uint32_t id = 1; id <= 4; ++id) {
            auto record = archive.GetMissionArchive(id);
            ASSERT_TRUE(record);
            record->pIsLock(0);
            record->pStarCnt(id <= 3 ? 3 : 0);
        }
        archive.SaveMissionData(false);
        gun = ItemSystem::instance().GetItemInfoList(EItemType::Gun).front()->mItemId;
        ASSERT_TRUE(archive.UpdateItem(gun, 1, false));
        ArchiveStore::Current().SetUInt(LocalStorgeConst::CUR_GUN_ID, gun);
        Info().pIsFirstInGame(false);
        archive.SaveIsFirstInGame(false);
        archive.UpdateEnergy(static_cast<int32_t>(ENERGY) - static_cast<int32_t>(archive.GetEnergy()), false);
        archive.UpdateCoin(static_cast<int32_t>(COINS) - static_cast<int32_t>(archive.GetCoin()), false);
        const uint32_t missile = PlayerArchiveMgr::RACE_MAFENGWO_ITEM_ID;
        const auto held = archive.GetItemArchiveInfo(missile);
        const int32_t change = static_cast<int32_t>(MISSILES) - static_cast<int32_t>(held ? held->mCount : 0);
        if (change != 0) {
            ASSERT_TRUE(archive.UpdateItem(missile, change, false));
        }
        // Today's claim made, so no calendar covers the main menu the taps are aimed at.
        kivo::testing::MarkTodaysSignInClaimed(archive);
        SimpleLSManager::instance().Save();
        engine::PreferenceStore::SetLocation({});
        std::filesystem::create_directories(dataDir);
        std::filesystem::copy_file(StoreFile(), dataDir / "preferences.db");
    }
    /// The save the game left, read as the next start would read it.
    PlayerArchiveMgr& ReadSave(const std::filesystem::path& dataDir) {
        engine::PreferenceStore::SetLocation(dataDir / "preferences.db");
        return Restart();
    }

    uint32_t gun = 0;
};

/// When the game entered the state in the scene (seconds), or -1.
double EnteredAt(const std::string& output, const std::string& state, const std::string& scene, size_t nth = 0) {
    std::regex line("game state " + state + " in scene " + scene + " at ([0-9.]+) s");
    size_t n = 0;
    for (auto it = std::sregex_iterator(output.begin(), output.end(), line); it != std::sregex_iterator(); ++it, ++n)
        if (n == nth) return std::stod((*it)[1]);
    return -1.0;
}

TEST_F(MissionWalkTest, FromThePreparedSaveThroughTheMapAndTheDialogIntoMissionOnesRace) {
    kivo::testing::ScratchFolder folder;
    const std::filesystem::path data = folder.Path() / "save";
    PrepareSave(data);
    if (HasFatalFailure()) return;
    const uint32_t price = 10 * Item(PlayerArchiveMgr::RACE_MAFENGWO_ITEM_ID)->propCfg->mCost_Coin;

    // Taps from the bottom left of the 1600 x 740 screen: the boot page; the main menu's GO; the map's right
    // and left arrows; mission 4 (the fourth button of chapter 1's upper row); the second prop's buy button;
    // the dialog's close button; the map's Back; GO again; mission 1; the dialog's start.
    const std::vector<std::string> taps = {"800,370@1",      "1420,80@7",     "1540,378@9.5", "460,378@10.3",
                                           "1200,483@11.2", "1306,474@12.2", "1392,678@13",  "66,54@14",
                                           "1420,80@15.5",  "600,483@17.5",  "1158,128@18.5"};
    // --verbose: the map's taps are read from the developers' notes.
    std::vector<std::string> args = {"--headless", "--verbose", "--dt", "0.016", "--frames", "1500", "--data-dir", data.string()};
    for (const std::string& tap : taps) args.insert(args.end(), {"--tap", tap});
    GameExit run = kivo::testing::RunGame(args, folder.Path());
    ASSERT_EQ(run.code, 0) << run.output;
    const std::string& log = run.output;

    const double map = EnteredAt(log, "GSMissionChoose", "UIMainScene");
    const double menuAgain = EnteredAt(log, "GSMainMenu", "UIMainScene", 1);
    const double mapAgain = EnteredAt(log, "GSMissionChoose", "UIMainScene", 1);
    const double race = EnteredAt(log, "GSRace", "shouji01");
    EXPECT_GT(map, 7.0) << log;
    EXPECT_GT(menuAgain, 14.0) << "Back to the main menu\n" << log;
    EXPECT_GT(mapAgain, 15.5) << log;
    EXPECT_GT(race, 18.5) << log;
    // The arrows turned to chapter 2 and back, so the tap on mission 4 found it in chapter 1.
    const size_t second = log.find("mission map: chapter 2");
    const size_t first = log.find("mission map: chapter 1", second);
    const size_t four = log.find("click mission=4", first);
    const size_t one = log.find("click mission=1", four);
    EXPECT_NE(second, std::string::npos) << log;
    EXPECT_NE(first, std::string::npos) << log;
    EXPECT_NE(four, std::string::npos) << log;
    EXPECT_NE(one, std::string::npos) << log;

    PlayerArchiveMgr& saved = ReadSave(data);
    EXPECT_EQ(saved.GetEnergy(), ENERGY - 16) << "mission 1's energy";
    EXPECT_EQ(saved.GetItemArchiveInfo(PlayerArchiveMgr::RACE_MAFENGWO_ITEM_ID)->mCount, MISSILES + 10);
    EXPECT_EQ(saved.GetCoin(), COINS - price);
    EXPECT_EQ(Info().pCurGunId(), gun);
}

}  // namespace
