// The main menu's newbie guides on entering: only on the first entry of a run, the vehicle guide before the
// first-mission guide, both held back by an open modal page, and the finished marks of a player past them.
#include <gtest/gtest.h>

#include <string>

#include "app/state/GSMainMenu.h"
#include "game/meta/GuideFakePages.h"
#include "game/meta/MetaTestEnv.h"
#include "meta/NewbieGuideMgr.h"

namespace {

using namespace guide_fakes;

// A page type of its own, so the test can make it modal without touching UIPMainBottom.
class UIPModalFake : public UIPageCore {};

class MainMenuGuidesTest : public MetaTest {
protected:
    void SetUp() override {
        MetaTest::SetUp();
        fake = std::make_unique<GuidePagesFake>();
        NewbieGuideMgr::DoDestroy();
    }
    // Ends the guide before its mask and pages go, then drops the fake, and closes the base
    // environment last, the reverse of SetUp.
    void TearDown() override {
        NewbieGuideMgr::DoDestroy();
        UISystem::instance().ClearUIGuideMask();
        UISystem::instance().CloseAllPage();
        fake.reset();
        MetaTest::TearDown();
    }
    std::unique_ptr<GuidePagesFake> fake;
};

TEST_F(MainMenuGuidesTest, TheFirstEntryStartsTheGuideThePlayerNeedsAndMarksTheOnesOutgrown) {
    struct Case {
        const char* what;
        // Empty means the first entry of a run, as the state manager reports it; a state name
        // means a later one.
        const char* statePrev;
        // 0 stands for no vehicle.
        uint32_t gun;
        bool mission2Locked;
        bool modal;
        bool weaponDone;
        // Expected: the step that runs (-1 none) and the two flags.
        int32_t step;
        bool weaponAfter, battleAfter;
    };
    // A vehicle alone marks the weapon guide finished, even when weaponDone is false. An open
    // mission 2 marks the battle guide too. Modal rows show that a page holds back the guide but
    // not these marks.
    const Case cases[] = {
        {"a new player", "", 0, true, false, false, 1, false, false},
        {"a new player under the sign-in page", "", 0, true, true, false, -1, false, false},
        {"a later entry", "GSGunChoose", 0, true, false, false, -1, false, false},
        {"a vehicle but no race yet", "", 30001, true, false, true, 2, true, false},
        {"a vehicle chosen before the guide existed", "", 30001, true, false, false, 2, true, false},
        {"a vehicle, a modal page, mission 2 locked", "", 30001, true, true, true, -1, true, false},
        {"a vehicle, a modal page, mission 2 open", "", 30001, false, true, true, -1, true, true},
        {"past mission 1", "", 30001, false, false, true, -1, true, true},
    };
    for (const Case& c : cases) {
        // Player, pages and guide are reset for each row, because all three would otherwise carry
        // over.
        NewPlayer();
        UISystem::instance().CloseAllPage();
        NewbieGuideMgr::DoDestroy();
        Info().pCurGunId(c.gun);
        Archive().GetMissionArchive(2)->pIsLock(c.mission2Locked ? 1 : 0);
        if (c.weaponDone) Archive().SaveIsGuideWeaponFinish(true);
        GuidePagesFake::Open<UIPMainBottom>();
        if (c.modal) {
            auto* page = GuidePagesFake::Open<UIPModalFake>();
            ASSERT_NE(page, nullptr);
            page->gameObject()->GetComponent<UIPageInterface>()->pModal(true);
            // Confirms the page counts as modal; otherwise a modal row would test the wrong
            // condition.
            ASSERT_EQ(UISystem::pPageController().GetModalPageCnt(), 1) << c.what;
        }
        GSMainMenu::BeginNewbieGuides(c.statePrev);
        // The step is read only while a guide runs; -1 stands for none.
        const int32_t step = NewbieGuideMgr::IsNewbieGuiding() ? static_cast<int32_t>(NewbieGuideMgr::instance()->pStep()) : -1;
        EXPECT_EQ(step, c.step) << c.what;
        EXPECT_EQ(NewbieGuideMgr::isWeaponFinish(), c.weaponAfter) << c.what;
        EXPECT_EQ(NewbieGuideMgr::isBattleFinish(), c.battleAfter) << c.what;
    }
}

}  // namespace
