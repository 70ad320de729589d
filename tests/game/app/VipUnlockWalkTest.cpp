// A headless walk from a save past the first game with 600 diamonds and only mission 1 open: the VIP page
// from the shortcut column, its right and left arrows and back; the locked skill button's unlock tip, closed;
// the main menu's GO, the mission map's locked mission 2 and its unlock offer bought. The save then holds
// every mission and the three endless maps open, the pack and 500 diamonds less.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/ItemSystem.h"
#include "data/archive/ArchiveText.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/ResourcePath.h"
#include "foundation/SimpleLSManager.h"
#include "foundation/TextSystem.h"
#include "game/app/support/GameProcess.h"
#include "game/app/support/LogLines.h"
#include "game/app/support/SignInSeed.h"

namespace {

using kivo::testing::ExpectInOrder;

using kivo::testing::GameExit;

constexpr uint32_t DIAMONDS = 600;
constexpr uint32_t UNLOCK_MAP_PACK = 10019;

/// The player past the first game and every lesson, with the diamonds, today's sign-in claimed.
void PrepareSave(const std::filesystem::path& dataDir) {
    std::filesystem::create_directories(dataDir);
    {
        engine::PreferenceStore store(dataDir / "preferences.db");
        for (const char* flag : {"GUIDE_SIGNAWARD_FINISH", "GUIDE_WEAPON_FINISH", "GUIDE_BATTLE_FINISH", "GUIDE_CTRL_FINISH",
                                 "GUIDE_SKILL_ANGRY_FINISH", "GUIDE_SKILL_DEFENCE_FINISH"})
            store.SetInt(flag, 1);
        store.SetInt("is_first_in_game", 0);
        ASSERT_TRUE(store.Save());
    }
    engine::PreferenceStore::SetLocation(dataDir / "preferences.db");
    engine::ResourcePath::SetRoot(KIVO_TEST_RESOURCE_DIR);
    ItemSystem::instance().DoInitialize();
    PlayerArchiveMgr& archive = PlayerArchiveMgr::instance();
    archive.DoInitialize();
    const int32_t change = static_cast<int32_t>(DIAMONDS) - static_cast<int32_t>(archive.GetDiamond());
    if (change != 0) {
        ASSERT_TRUE(archive.UpdateItem(PlayerArchiveMgr::DIAMOND_ITEM_ID, change, false));
    }
    kivo::testing::MarkTodaysSignInClaimed(archive);
    SimpleLSManager::instance().Save();
    engine::PreferenceStore::SetLocation({});
}

TEST(VipUnlockWalk, TheVipPageTheSkillTipAndTheMissionOfferBoughtFromTheMenus) {
    kivo::testing::ScratchFolder folder;
    const auto save = folder.Path() / "save";
    PrepareSave(save);
    if (::testing::Test::HasFatalFailure()) return;

    // Taps from the bottom left of the 1600 x 740 screen: the boot page; the shortcut column's VIP button, the
    // page's right and left arrows and its close cross; the locked skills and the tip's close cross; GO; the
    // map's mission 2 (the second button of chapter 1's upper row) and the offer's buy button.
    const std::vector<std::string> taps = {"800,370@1",   "1536,422@7", "1430,356@8", "170,356@9",  "1462,668@10",
                                           "412,78@11",   "1256,616@12", "1420,80@13", "800,483@15.5", "800,162@17"};
    // --verbose: the map's taps are read from the developers' notes.
    std::vector<std::string> args{"--headless", "--verbose", "--lang", "ENG", "--dt", "0.016", "--frames", "1200",
                                  "--data-dir", save.string()};
    for (const std::string& tap : taps) args.insert(args.end(), {"--tap", tap});
    GameExit run = kivo::testing::RunGame(args, folder.Path());
    ASSERT_EQ(run.code, 0) << run.output;

    engine::ResourcePath::SetRoot(KIVO_TEST_RESOURCE_DIR);
    TextSystem::instance().ClearAll();
    TextSystem::instance().LoadGameTextFromConfig("ENG");
    ItemSystem::instance().DoInitialize();
    const std::string bought = TextSystem::instance().pGameText().GetData(
        "Fee.Succ", ItemSystem::instance().GetItemInfo(UNLOCK_MAP_PACK)->pRealName());
    ExpectInOrder(run.output, {"game state GSMainMenu", "vip page: privileges of grade 1", "page UIPVipIntroduction shown",
                               "vip page: privileges of grade 2", "vip page: privileges of grade 1",
                               "page UIPUnlockTipsBuy shown", "game state GSMissionChoose", "click mission=2",
                               "page UIPUnlockAllMissionBuy shown", "float tip: " + bought});

    // Every stored mission record open ("id,lock,stars,time"), as the purchase wrote it.
    {
        engine::PreferenceStore store(save / "preferences.db");
        const std::string chapter1 = store.GetString("mission_list1", "");
        ASSERT_FALSE(chapter1.empty());
        for (int chapter = 1; chapter <= 9; ++chapter) {
            const std::string list = store.GetString("mission_list" + std::to_string(chapter), "");
            for (const std::string& record : ArchiveText::Split(list, '|')) {
                if (record.empty()) continue;
                const auto fields = ArchiveText::Split(record, ',');
                ASSERT_GE(fields.size(), 2u) << record;
                EXPECT_EQ(fields[1], "0") << "mission " << fields[0] << " still locked";
            }
        }
    }
    engine::PreferenceStore::SetLocation(save / "preferences.db");
    PlayerArchiveMgr& archive = PlayerArchiveMgr::instance();
    archive.DoInitialize();
    const PlayerArchiveInfo& info = *archive.pPlayerArchiveInfo();
    EXPECT_EQ(info.pMap1UnLock(), 1);
    EXPECT_EQ(info.pMap2UnLock(), 1);
    EXPECT_EQ(info.pMap3UnLock(), 1);
    EXPECT_TRUE(archive.IsOwnItem(UNLOCK_MAP_PACK));
    EXPECT_EQ(archive.GetDiamond(), DIAMONDS - 500);
    engine::PreferenceStore::SetLocation({});
}

}  // namespace
