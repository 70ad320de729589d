#include <gtest/gtest.h>

#include <string>

#include "data/ItemSystem.h"
#include "data/archive/ArchiveStore.h"
#include "data/archive/LocalStorgeConst.h"
#include "data/archive/MissionArchiveInfo.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "data/archive/SkillArchiveInfo.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/ResourcePath.h"
#include "foundation/SimpleLSManager.h"
#include "game/app/support/GameProcess.h"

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

}  // namespace
