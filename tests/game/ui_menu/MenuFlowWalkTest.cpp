// The skill and pet screens walked through the real menu states as a player taps them: the skill tile of
// the bottom bar, one upgrade and back to the main menu; the pet list as a mission's dialog opens it, the
// summon panel, the free summon and its result, the list again and Back twice to the mission map.

#include "PetScreenFixture.h"
#include "data/archive/SkillArchiveInfo.h"
#include "meta/LogicSkill.h"
#include "ui_menu/UIPMainBottom.h"
#include "ui_menu/UIPSkill.h"

namespace menu_frame_test {
namespace {

class MenuFlowWalkTest : public PetScreenTest {
protected:
    void SetUp() override {
        PetScreenTest::SetUp();
        GameStateMgr& states = GameStateMgr::instance();
        states.DoTerminate();
        states.DoInit();
        LogicSkill::instance() = LogicSkill();
        MetaHooks::Current().mLogicSkillAnimationJumpToMainMenu = [] { LogicSkill::instance().AnimationJumpToMainMenu(); };
        // Past the first game with mission 11 open, the bee owned and equipped.
        Info().m_IsFirstInGame = false;
        for (uint32_t id = 1; id <= 11; ++id) UnlockMission(id);
        Own(40001, 1);
        Info().pCurPetId(40001);
        SetCount(PlayerArchiveMgr::COIN_ITEM_ID, 50000);
        SetCount(PlayerArchiveMgr::CRYSTAL_ITEM_ID, 500);
        states.ChangeToGameState("GSMainMenu");
        Run(1.0f);
    }
    void TearDown() override {
        LogicMissionChoose::instance().pReadyInfoMissioinId(0);
        PetScreenTest::TearDown();
    }
};

TEST_F(MenuFlowWalkTest, SkillsFromTheBottomBarThePetListFromAMissionAndBackToTheMissionMap) {
    auto* bottom = UISystem::instance().GetUIPage<UIPMainBottom>();
    ASSERT_NE(bottom, nullptr);
    Tap(bottom->pBtnSkill());
    Run(0.5f);
    ASSERT_EQ(CurrentState(), "GSSkill");
    auto* skills = UISystem::instance().GetUIPage<UIPSkill>();
    ASSERT_NE(skills, nullptr);
    const uint32_t first = ItemSystem::instance().pSkillCfgMgr().GetSkillList().front()->mItemId;
    const uint32_t level = Archive().GetSkillArchive(first)->mLvl;
    Tap(skills, "Info/UpgradeAndMax/Btn_Upgrade");
    EXPECT_EQ(Archive().GetSkillArchive(first)->mLvl, level + 1);
    PressBack();
    Run(0.5f);
    EXPECT_EQ(CurrentState(), "GSMainMenu");

    // A mission's dialog holds its mission and opens the pet screen on its list.
    LogicMissionChoose::instance().pReadyInfoMissioinId(1);
    GameStateMgr::instance().ChangeToGameState("GSPet");
    Run(0.5f);
    auto* pets = UISystem::instance().GetUIPage<UIPPet>();
    ASSERT_NE(pets, nullptr);
    EXPECT_EQ(LogicPet::instance().pPageState(), 2);
    EXPECT_EQ(pets->pCurSelectPet(), Cell(pets, 40001)) << "the equipped pet";
    EXPECT_NE(pets->pPetObj(), nullptr);
    Tap(pets, "Bottom_Bar/Btn_Summon");
    EXPECT_EQ(LogicPet::instance().pPageState(), 1);
    Tap(pets, "ImgCommonHatch/Btn");
    FinishWait();
    UIPGetPet* result = Result();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->pShowPetId(), 40001u);
    EXPECT_EQ(Level(40001), 2u);
    Tap(result, "UpBtn");
    Run(0.5f);
    EXPECT_EQ(LogicPet::instance().pPageState(), 2);
    PressBack();
    EXPECT_EQ(LogicPet::instance().pPageState(), 0);
    PressBack();
    Run(0.5f);
    EXPECT_EQ(CurrentState(), "GSMissionChoose");
}

}  // namespace
}  // namespace menu_frame_test
