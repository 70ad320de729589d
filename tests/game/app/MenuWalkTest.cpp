#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "data/ItemSystem.h"
#include "data/archive/ItemArchiveInfo.h"
#include "data/archive/ArchiveStore.h"
#include "data/archive/LocalStorgeConst.h"
#include "data/archive/MissionArchiveInfo.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "data/archive/SkillArchiveInfo.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/ResourcePath.h"
#include "foundation/SimpleLSManager.h"
#include "foundation/TimeHelper.h"
#include "game/app/support/GameProcess.h"
#include "game/app/support/SignInSeed.h"

// Headless walks through the menus from a prepared save, tapping as a player would.
namespace {

using kivo::testing::GameExit;
using kivo::testing::RunGame;
using kivo::testing::ScratchFolder;

constexpr uint32_t FIRST_SKILL = 11001;

// Works on the save in the folder as a run of the game would, then lets it go.
class SaveAt {
public:
    explicit SaveAt(const std::filesystem::path& folder) {
        engine::PreferenceStore::SetLocation(folder / "preferences.db");
        engine::ResourcePath::SetRoot(KIVO_TEST_RESOURCE_DIR);
        ItemSystem::instance().DoInitialize();
        PlayerArchiveMgr::instance().DoInitialize();
    }
    ~SaveAt() {
        SimpleLSManager::instance().Save();
        engine::PreferenceStore::SetLocation({});
    }
    PlayerArchiveMgr& archive = PlayerArchiveMgr::instance();
};

// Past the first game, missions up to 11 open, pet 40001 owned and equipped, coins and crystals to spend.
void PrepareSave(const std::filesystem::path& folder) {
    SaveAt save(folder);
    PlayerArchiveInfo& info = *save.archive.pPlayerArchiveInfo();
    info.m_IsFirstInGame = false;
    save.archive.SaveIsFirstInGame(false);
    kivo::testing::MarkTodaysSignInClaimed(save.archive);
    for (uint32_t id = 1; id <= 11; ++id)
        if (auto mission = save.archive.GetMissionArchive(id)) mission->pIsLock(0);
    save.archive.SaveMissionData(false);
    save.archive.UpdateItem(40001, 1, false);
    info.pCurPetId(40001);
    ArchiveStore::Current().SetUInt(LocalStorgeConst::CUR_PET_ID, 40001);
    save.archive.UpdateItem(PlayerArchiveMgr::COIN_ITEM_ID, 50000, false);
    save.archive.UpdateItem(PlayerArchiveMgr::CRYSTAL_ITEM_ID, 500, false);
}

uint32_t SkillLevel(const std::filesystem::path& folder, uint32_t skillId) {
    SaveAt save(folder);
    auto record = save.archive.GetSkillArchive(skillId);
    return record ? record->mLvl : 0;
}

// The boot page, the skill tile of the bottom bar, the viewed skill's upgrade button and the return button.
TEST(MenuWalk, SkillsFromTheBottomBarOneUpgradeAndBackToTheMainMenu) {
    ScratchFolder folder;
    PrepareSave(folder.Path());
    const uint32_t before = SkillLevel(folder.Path(), FIRST_SKILL);
    GameExit run = RunGame({"--headless", "--dt", "0.02", "--data-dir", folder.Path().string(), "--frames", "800",
                            "--tap", "800,370@1", "--tap", "412,78@8", "--tap", "1015,165@10", "--tap", "74,65@13"},
                           folder.Path());
    ASSERT_EQ(run.code, 0) << run.output;
    const size_t skills = run.output.find("game state GSSkill");
    ASSERT_NE(skills, std::string::npos) << run.output;
    EXPECT_NE(run.output.find("game state GSMainMenu", skills), std::string::npos) << run.output;
    EXPECT_EQ(SkillLevel(folder.Path(), FIRST_SKILL), before + 1) << run.output;
}

// The vehicles tile (its teaching card closed), the first vehicle bought, equipped and its speed raised once,
// its boat form, Back; the drivers tile (its card closed), the second driver viewed, Back.
TEST(MenuWalk, AVehicleBoughtEquippedAndRaisedThenAnotherDriverViewed) {
    ScratchFolder folder;
    PrepareSave(folder.Path());
    GameExit run = RunGame({"--headless", "--dt", "0.02", "--data-dir", folder.Path().string(), "--frames", "1200",
                            "--tap", "800,370@1", "--tap", "100,78@7", "--tap", "800,276@9", "--tap", "141,584@10",
                            "--tap", "800,60@11", "--tap", "800,60@12", "--tap", "1498,443@13", "--tap", "630,190@14",
                            "--tap", "80,66@15", "--tap", "256,78@18", "--tap", "800,276@20", "--tap", "141,456@21",
                            "--tap", "80,66@22"},
                           folder.Path());
    ASSERT_EQ(run.code, 0) << run.output;
    const std::string& log = run.output;
    size_t at = 0;
    for (const char* line : {"game state GSGunChoose", "vehicle screen: 30001 as car", "vehicle screen: 30001 as boat",
                             "game state GSMainMenu", "game state GSCharacterChoose", "driver screen: 20001",
                             "driver screen: 20002", "game state GSMainMenu"}) {
        const size_t next = log.find(line, at);
        ASSERT_NE(next, std::string::npos) << line << "\n" << log;
        at = next;
    }
    SaveAt save(folder.Path());
    auto gun = save.archive.GetItemArchiveInfo(30001);
    ASSERT_NE(gun, nullptr) << log;
    EXPECT_EQ(gun->pLv_GunParam_1(), 2u);
    EXPECT_EQ(gun->pLv_GunParam_2(), 1u);
    EXPECT_EQ(ArchiveStore::Current().GetUInt(LocalStorgeConst::CUR_GUN_ID, 0), 30001u);
    EXPECT_EQ(ArchiveStore::Current().GetUInt(LocalStorgeConst::CUR_CHARACTER_ID, 20001), 20001u) << "only viewed";
    EXPECT_TRUE(ArchiveStore::Current().GetBoolean(LocalStorgeConst::IS_CRAFT_TEACH, false));
    EXPECT_TRUE(ArchiveStore::Current().GetBoolean(LocalStorgeConst::IS_CHARACTER_TEACH, false));
}

// The pets owned and the sum of their levels: a summon adds a pet, or a level to a pet already owned.
std::pair<uint32_t, uint32_t> PetHoldings(const std::filesystem::path& folder) {
    SaveAt save(folder);
    std::pair<uint32_t, uint32_t> held{0, 0};
    for (const ItemInfoPtr& pet : ItemSystem::instance().pPetCfg().GetPetCfgList())
        if (auto record = save.archive.GetItemArchiveInfo(pet->mItemId)) {
            ++held.first;
            held.second += record->pCharacterLevel();
        }
    return held;
}

uint32_t FreePetNextTime(const std::filesystem::path& folder) {
    SaveAt save(folder);
    return save.archive.pPlayerArchiveInfo()->pFreePetNextTime();
}

size_t Entered(const std::string& output, const std::string& state, size_t from = 0) {
    return output.find("game state " + state + " in scene UIMainScene at", from);
}

// GO to the mission map, back to its first chapter, mission 1's dialog, its pet button to the pet list; Back to
// the pet screen's main panel, its summon panel, the free summon and, after the 3 s wait, its result; "UpBtn" to
// the list, then Back twice: the main panel and out to the mission map. The save keeps the pet and the next free
// summon four hours on.
TEST(MenuWalk, PetListFromMissionOnesDialogAFreeSummonAndBackToTheMissionMap) {
    ScratchFolder folder;
    PrepareSave(folder.Path());
    const auto pets = PetHoldings(folder.Path());
    const auto before = static_cast<int64_t>(KivoUtility::TimeHelper::GetTotalSecondsFromOrg());
    GameExit run = RunGame({"--headless", "--dt", "0.02", "--data-dir", folder.Path().string(), "--frames", "1500",
                            "--tap", "800,370@1",    // the boot page
                            "--tap", "1420,80@8",    // GO: the map opens on mission 11's chapter
                            "--tap", "460,378@10",   // the left arrow: chapter 1
                            "--tap", "600,483@12",   // mission 1
                            "--tap", "838,314@14",   // the dialog's pet button
                            "--back", "17",          // the list to the main panel
                            "--tap", "1050,340@18",  // the summon panel
                            "--tap", "540,146@19",   // the free summon
                            "--tap", "900,120@24",   // the result's "UpBtn"
                            "--back", "26", "--back", "27"},
                           folder.Path());
    const auto after = static_cast<int64_t>(KivoUtility::TimeHelper::GetTotalSecondsFromOrg());
    ASSERT_EQ(run.code, 0) << run.output;
    const std::string& out = run.output;
    const size_t map = Entered(out, "GSMissionChoose");
    ASSERT_NE(map, std::string::npos) << out;
    const size_t pet = Entered(out, "GSPet", map);
    ASSERT_NE(pet, std::string::npos) << out;
    EXPECT_NE(Entered(out, "GSMissionChoose", pet), std::string::npos) << "Back twice leaves to the mission map\n" << out;

    const auto [owned, levels] = PetHoldings(folder.Path());
    EXPECT_TRUE(owned == pets.first + 1 || (owned == pets.first && levels == pets.second + 1))
        << owned << " pets of levels " << levels << " after " << pets.first << " of " << pets.second;
    const int64_t next = FreePetNextTime(folder.Path());
    EXPECT_GE(next, before + 14400);
    EXPECT_LE(next, after + 14400);
}

}  // namespace
