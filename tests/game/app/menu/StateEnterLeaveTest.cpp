// What each screen state puts up when entered and takes down when left, by the state it comes from or goes to.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/state/GSCharacterChoose.h"
#include "app/state/GSEndlessChoose.h"
#include "app/state/GSEndlessMode.h"
#include "app/state/GSGunChoose.h"
#include "app/state/GSMainMenu.h"
#include "app/state/GSMissionChoose.h"
#include "app/state/GSPet.h"
#include "app/state/GSSkill.h"
#include "engine/core/Log.h"
#include "game/app/menu/MenuTestFixture.h"

namespace {

// Visible() knows only these names. UIPSysBlockOP is not among them, which is why the endless
// cases list it as a step but not as shown.
const std::vector<std::string> kPages = {"UIPMainTop",     "UIPMainBottom",      "UIPMainShortcut", "UIPBottomTouch",
                                         "UIPMissionChoose", "UIPEndlessChoose", "UIPGunChoose",    "UIPCharacterChoose",
                                         "UIPPet",         "UIPSkill",           "UIPEndlessNextTips"};

class StateEnterLeaveTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        std::vector<std::string> standIns = kPages;
        for (const char* page : GSEndlessMode::RACE_PAGES) standIns.emplace_back(page);
        UseStandInPages(standIns);
    }
    void TearDown() override {
        // The steps and the asset source are static and would reach the next test if they were not
        // put back.
        GSMainMenu::SetSteps(std::nullopt);
        UISystem::SetAssetSource(nullptr);
        MenuTest::TearDown();
    }
    // A hidden page and one that does not exist are both left out, so Exists() is needed to tell
    // them apart.
    static std::set<std::string> Visible() {
        std::set<std::string> shown;
        for (const std::string& name : kPages)
            if (UIPageCore* page = UISystem::instance().GetUIPage(name); page && page->pVisible()) shown.insert(name);
        return shown;
    }
    static bool Exists(const std::string& name) { return UISystem::instance().GetUIPage(name) != nullptr; }

    // The states are entered and left by direct calls, not through the state manager, so a test
    // can name any previous or next state. Each test gets new ones with its fixture.
    GSMissionChoose map;
    GSEndlessChoose endless;
    GSGunChoose gun;
    GSCharacterChoose chara;
    GSPet pet;
    GSSkill skill;
    GSEndlessMode endlessRace;
};

/// What the log shows of an entry, in order: the pages as they were shown, the rebuilt scenery, the input block.
std::vector<std::string> EntrySteps(const engine::LogCapture& log) {
    std::vector<std::string> steps;
    for (const std::string& line : log.Texts()) {
        // "page " takes 5 characters and " shown" 6, so a line must be longer than 11 to hold a
        // name; the length check also keeps size() - 6 from wrapping. "page UIPPet shown" has 17
        // characters, and substr(5, 6) gives "UIPPet".
        if (line.rfind("page ", 0) == 0 && line.size() > 11 && line.compare(line.size() - 6, 6, " shown") == 0)
            steps.push_back(line.substr(5, line.size() - 11));
        else if (line.rfind("menu scenery:", 0) == 0)
            steps.push_back("scenery");
    }
    return steps;
}

TEST_F(StateEnterLeaveTest, EachScreenPutsUpItsPagesInOrderAndRebuildsTheSceneryOnlyAfterARace) {
    using V = std::vector<std::string>;
    struct Case {
        GSBase* state;
        std::string prev;
        V steps;
        std::set<std::string> shown;
    };
    // Steps hold the order and shown holds the result. The place of the scenery differs after a
    // race: the map and endless screens rebuild it after their pages, the skill screen before
    // them.
    const std::vector<Case> cases = {
        {&map, "GSMainMenu", V{"UIPMainTop", "UIPMissionChoose"}, {"UIPMainTop", "UIPMissionChoose"}},
        {&map, "GSRace", V{"UIPMainTop", "UIPMissionChoose", "scenery"}, {"UIPMainTop", "UIPMissionChoose"}},
        {&endless, "GSMainMenu", V{"UIPMainTop", "UIPEndlessChoose", "UIPSysBlockOP"}, {"UIPMainTop", "UIPEndlessChoose"}},
        {&endless, "GSRace", V{"UIPMainTop", "UIPEndlessChoose", "scenery", "UIPSysBlockOP"},
         {"UIPMainTop", "UIPEndlessChoose"}},
        {&gun, "GSMainMenu", V{"UIPMainTop", "UIPGunChoose"}, {"UIPMainTop", "UIPGunChoose"}},
        {&chara, "GSMainMenu", V{"UIPMainTop", "UIPCharacterChoose", "UIPBottomTouch"},
         {"UIPMainTop", "UIPCharacterChoose", "UIPBottomTouch"}},
        {&pet, "GSMissionChoose", V{"UIPMainTop", "UIPPet"}, {"UIPMainTop", "UIPPet"}},
        {&skill, "GSMainMenu", V{"UIPMainTop", "UIPSkill"}, {"UIPMainTop", "UIPSkill"}},
        {&skill, "GSRace", V{"scenery", "UIPMainTop", "UIPSkill"}, {"UIPMainTop", "UIPSkill"}},
        // The endless race state puts its tip page up hidden and nothing else.
        {&endlessRace, "GSEndlessChoose", V{}, {}},
    };
    for (const Case& c : cases) {
        const std::string what = c.state->name() + " from " + c.prev;
        // Takes down what the case before put up, so steps and pages come from this entry alone.
        // The input block is destroyed by its own call, since both endless cases expect it to be
        // shown anew.
        UISystem::instance().CloseAllPage();
        UISystem::pUIBlockOP().DoDestroy();
        Menu().DoDestroy("GSRace");
        // Capturing starts after the clean-up and right before the entry, so the log holds no
        // lines from taking the old pages down.
        engine::LogCapture log;
        c.state->Activate(c.prev);
        EXPECT_EQ(EntrySteps(log), c.steps) << what;
        EXPECT_EQ(Visible(), c.shown) << what;
    }
    // This relies on the endless race being the last case, because another pass would begin by
    // closing all pages. The page exists here although Visible() did not report it.
    EXPECT_TRUE(Exists("UIPEndlessNextTips"));
}

TEST_F(StateEnterLeaveTest, LeavingTakesDownOnlyWhatTheStateOwns) {
    GSMainMenu::Steps steps = GSMainMenu::DefaultSteps();
    // Without this step entering the main menu opens no popup, which could otherwise disturb the
    // pages compared below. The steps must be set before Activate.
    steps.showPopup = nullptr;
    GSMainMenu::SetSteps(steps);
    GSMainMenu menu;
    menu.Activate("GSMissionChoose");
    EXPECT_EQ(Visible(), (std::set<std::string>{"UIPMainTop", "UIPMainBottom", "UIPMainShortcut", "UIPBottomTouch"}));
    EXPECT_TRUE(Menu().pAddedGestureListener());
    menu.Deactivate("GSMissionChoose");
    // The top bar and the shortcut column stay for the next screen; the bottom bar goes.
    EXPECT_EQ(Visible(), (std::set<std::string>{"UIPMainTop", "UIPMainShortcut"}));
    // The bottom bar is destroyed and not just hidden; Visible() alone could not show the
    // difference.
    EXPECT_FALSE(Exists("UIPMainBottom"));

    // The top bar and shortcut column are still up from the main menu part, so from here on single
    // pages are checked instead of the whole set.
    chara.Activate("GSMainMenu");
    chara.Deactivate("GSMainMenu");
    EXPECT_FALSE(Visible().count("UIPBottomTouch"));
    EXPECT_TRUE(Visible().count("UIPCharacterChoose")) << "the jump that leaves hides the page, not the state";

    map.Activate("GSMainMenu");
    map.Deactivate("GSMainMenu");
    // Leaving the map keeps its page but switches its game object off. The assert guards the next
    // line, which reads through the page pointer.
    ASSERT_TRUE(Exists("UIPMissionChoose"));
    EXPECT_FALSE(UISystem::instance().GetUIPage(std::string("UIPMissionChoose"))->gameObject()->ActiveSelf());

    // Entering the endless race does not show these pages, so they are put up by hand; otherwise
    // they would be absent whether or not leaving removes them.
    for (const char* page : GSEndlessMode::RACE_PAGES) ShowStandIn(page);
    endlessRace.Activate("GSEndlessChoose");
    endlessRace.Deactivate("GSEndlessChoose");
    for (const char* page : GSEndlessMode::RACE_PAGES) EXPECT_FALSE(Exists(page)) << page;
    // Leaving again with none of them is quiet.
    endlessRace.Deactivate("GSEndlessChoose");
}

}  // namespace
