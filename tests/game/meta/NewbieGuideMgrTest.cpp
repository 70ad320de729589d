// The newbie guide's scripts over stand-in pages: the vehicle script step by step at time scale 0, the
// purchase skipped for a player who owns the first vehicle, the ends for a missing page or control, and the
// steps without a script.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/meta/GuideFakePages.h"
#include "game/meta/MetaTestEnv.h"
#include "meta/NewbieGuideMgr.h"
#include "ui/EventClickListener.h"

namespace {

using namespace guide_fakes;

// Plays the guide as a player would: let the talk run, tap the dark mask, press the control the
// arrow points at. Time scale 0 holds throughout, so a script step that waited on scaled time
// would stall here.
class NewbieGuideMgrTest : public MetaTest {
protected:
    void SetUp() override {
        MetaTest::SetUp();
        fake = std::make_unique<GuidePagesFake>();
        // The running guide and the click flag are static and could be left over from another
        // test. The emptied save gives a player with no guide finished and mission 2 locked, which
        // the hand-over to the first mission needs.
        NewbieGuideMgr::DoDestroy();
        NewbieGuideMgr::NewbieGuideClickConfirm = false;
        NewPlayer();
        engine::Time::SetTimeScale(0.0f);
    }
    void TearDown() override {
        // The guide goes first, while the mask and pages it works on still exist. The fake is
        // released after the pages are closed, so it outlives them.
        NewbieGuideMgr::DoDestroy();
        UISystem::instance().ClearUIGuideMask();
        UISystem::instance().CloseAllPage();
        fake.reset();
        MetaTest::TearDown();
    }

    UIGuideMask* Mask() { return UISystem::instance().pUIMask(); }
    // Null means either no mask or a mask without a hole, which is why TapMask checks Mask()
    // before this.
    engine::RectTransform* MaskTarget() { return Mask() ? Mask()->GetTarget() : nullptr; }
    /// The talk read, then the dark mask tapped once it takes taps.
    void TapMask() {
        // Twelve frames of 0.05 s, enough for the talk to pass and the mask to take taps. A failed
        // ASSERT leaves just this helper; the calling test goes on.
        Run(0.6f);
        ASSERT_NE(Mask(), nullptr);
        ASSERT_EQ(MaskTarget(), nullptr) << "a talk's mask has no hole";
        auto* listener = Mask()->gameObject()->GetComponent<EventClickListener>();
        ASSERT_TRUE(listener && listener->onPointerClick) << "the mask takes no tap yet";
        engine::PointerEventData data;
        listener->onPointerClick(data, Mask()->gameObject());
        Run(0.1f);
    }
    /// The guided control pressed, as the pages report it.
    void Press() {
        // The script waits for this flag and not for a real click, so setting it is the whole
        // press. The two frames after it let the script take the next step.
        NewbieGuideMgr::NewbieGuideClickConfirm = true;
        Run(0.1f);
    }
    static bool Running(EGuideStep step) {
        // The step is read after the check that a guide is running, since there may be no instance
        // to ask.
        return NewbieGuideMgr::IsNewbieGuiding() && NewbieGuideMgr::instance()->pStep() == step;
    }

    std::unique_ptr<GuidePagesFake> fake;
};

TEST_F(NewbieGuideMgrTest, TheVehicleScriptBuysEquipsAndReturnsAtTimeScaleZeroThenHandsOverToTheFirstMission) {
    GuidePagesFake::Open<UIPMainBottom>();
    ASSERT_TRUE(NewbieGuideMgr::BeginGuide(EGuideStep::WEAPON));
    engine::GameObject* object = NewbieGuideMgr::instance()->gameObject();
    EXPECT_EQ(object->Name(), NewbieGuideMgr::OBJECT_NAME);
    TapMask();
    EXPECT_EQ(MaskTarget(), GuidePagesFake::ButtonOf<UIPMainBottom>());
    // The arrow starts with the flag clear, so a press made earlier can't count for this control.
    EXPECT_FALSE(NewbieGuideMgr::NewbieGuideClickConfirm);
    // Nothing moves on until the press, however long the player waits.
    Run(5.0f);
    EXPECT_EQ(fake->arrows.size(), 1u);
    Press();
    // The menu leaves for the vehicle page.
    UISystem::instance().DeleteUIPage(UISystem::instance().GetUIPage<UIPMainBottom>());
    GuidePagesFake::Open<UIPGunChoose>();
    TapMask();
    // The list is moved to the first vehicle once and then held still until the press, so the
    // arrow's target can't slide away from under it.
    EXPECT_EQ(fake->movesToFirst, 1);
    Run(0.4f);
    EXPECT_FALSE(fake->gunScroll);
    Press();
    EXPECT_TRUE(fake->gunScroll);
    Press();  // bought
    TapMask();
    EXPECT_FALSE(NewbieGuideMgr::isWeaponFinish());
    Press();  // equipped
    // The flag is set at equipping, one arrow before the end, while the script is still running on
    // the same guide object.
    EXPECT_TRUE(NewbieGuideMgr::isWeaponFinish());
    ASSERT_TRUE(Running(EGuideStep::WEAPON));
    EXPECT_EQ(NewbieGuideMgr::instance()->gameObject(), object);
    GuidePagesFake::Open<UIPMainBottom>();
    Press();  // back to the main menu

    // Three talks against five arrows: choosing the vehicle leads straight to the buy arrow, and
    // equipping straight to the return arrow, with no talk between.
    EXPECT_EQ(fake->talks, (std::vector<std::string>{Text("Story.100"), Text("Story.101"), Text("Story.102")}));
    EXPECT_EQ(fake->arrows, (std::vector<std::string>{
                                "UIPMainBottom 1 " + Text("Guide.WeaponEntrance"),
                                "UIPGunChoose 4 " + Text("Guide.WeaponSelect"),
                                "UIPGunChoose 5 " + Text("Guide.WeaponBuy"),
                                "UIPGunChoose 5 " + Text("Guide.WeaponEquip"),
                                "UIPGunChoose 6 " + Text("Guide.ReturnMainMenu"),
                            }));
    // Mission 2 is locked, so the first-mission guide follows on a guide object of its own.
    ASSERT_TRUE(Running(EGuideStep::BATTLE));
    EXPECT_TRUE(Archive().GetMissionArchive(2)->pIsLock());
    // The stored flag survives a restart.
    Restart();
    EXPECT_TRUE(NewbieGuideMgr::isWeaponFinish());
    EXPECT_FALSE(NewbieGuideMgr::isBattleFinish());
}

TEST_F(NewbieGuideMgrTest, APlayerOwningTheFirstVehicleGoesStraightFromItsChoiceToEquipping) {
    // Ownership has to be in the archive before the vehicle is chosen, because the script then
    // decides whether to show the buy arrow.
    Archive().UpdateItem(NewbieGuideMgr::FIRST_GUN_ID, 1, true);
    GuidePagesFake::Open<UIPMainBottom>();
    GuidePagesFake::Open<UIPGunChoose>();
    ASSERT_TRUE(NewbieGuideMgr::BeginGuide(EGuideStep::WEAPON));
    TapMask();
    Press();
    TapMask();
    Run(0.4f);
    Press();  // the first vehicle chosen
    // The arrows are entrance, choice and equip. A player without the vehicle would see the buy
    // arrow third, and the talk after the purchase would follow.
    ASSERT_EQ(fake->arrows.size(), 3u);
    EXPECT_EQ(fake->arrows.back(), "UIPGunChoose 5 " + Text("Guide.WeaponEquip"));
    EXPECT_EQ(fake->talks.size(), 2u);  // no word on the purchase
}

TEST_F(NewbieGuideMgrTest, TheFirstMissionScriptEndsOnTheStartButtonAndStoresItsFlag) {
    GuidePagesFake::Open<UIPMainBottom>();
    ASSERT_TRUE(NewbieGuideMgr::BeginGuide(EGuideStep::BATTLE));
    Run(0.5f);
    TapMask();
    Press();  // GO
    GuidePagesFake::Open<UIPMissionChoose>();
    Run(0.5f);
    TapMask();
    // As in the vehicle list, scrolling is locked while the arrow points at mission 1 and given
    // back by the press.
    EXPECT_FALSE(fake->missionScroll);
    Press();  // mission 1
    EXPECT_TRUE(fake->missionScroll);
    GuidePagesFake::Open<UIPMissionInfo>();
    // No talk comes before this arrow, so there is no mask to tap: waiting is enough for the hole
    // to appear over the start button.
    Run(0.5f);
    EXPECT_EQ(MaskTarget(), GuidePagesFake::ButtonOf<UIPMissionInfo>());
    // A refused start keeps the arrow where it is.
    Run(2.0f);
    EXPECT_TRUE(Running(EGuideStep::BATTLE));
    EXPECT_FALSE(NewbieGuideMgr::isBattleFinish());
    Press();  // the race starts
    // The last press clears up everything within two frames: guide, mask and talk page are gone,
    // and the flag is stored.
    EXPECT_FALSE(NewbieGuideMgr::IsNewbieGuiding());
    EXPECT_EQ(Mask(), nullptr);
    EXPECT_EQ(UISystem::instance().GetUIPage<UIPGuideNPC>(), nullptr);
    EXPECT_TRUE(NewbieGuideMgr::isBattleFinish());
    EXPECT_EQ(fake->talks, (std::vector<std::string>{Text("Story.103"), Text("Story.104")}));
    EXPECT_EQ(fake->arrows.back(), "UIPMissionInfo 1 " + Text("Guide.MissionStart"));
}

TEST_F(NewbieGuideMgrTest, AMissingPageOrControlEndsTheScriptWithNoMaskLeftAndTheFlagUnset) {
    struct Case {
        const char* what;
        std::function<void(const NewbieGuideMgr::FinishAction&)> play;
    };
    const Case cases[] = {
        {"a script started without its page",
         [this](const NewbieGuideMgr::FinishAction& finish) {
             // The opening talk needs no page, so the script gets as far as the tap and ends when
             // it looks for the button to point at.
             NewbieGuideMgr::BeginGuide(EGuideStep::WEAPON, finish);
             TapMask();
         }},
        {"the start button deleted while it waits (the power warning's GO)",
         [this](const NewbieGuideMgr::FinishAction& finish) {
             GuidePagesFake::Open<UIPMainBottom>();
             NewbieGuideMgr::BeginGuide(EGuideStep::BATTLE, finish);
             Run(0.5f);
             TapMask();
             Press();
             GuidePagesFake::Open<UIPMissionChoose>();
             Run(0.5f);
             TapMask();
             Press();
             GuidePagesFake::Open<UIPMissionInfo>();
             Run(0.6f);
             // Makes sure the arrow is already on the button, so that what follows tests a target
             // lost during the wait and not one that was missing from the start.
             ASSERT_NE(MaskTarget(), nullptr);
             UISystem::instance().DeleteUIPage(UISystem::instance().GetUIPage<UIPMissionInfo>());
             Run(0.1f);
         }},
        {"the vehicle page gone before its arrow",
         [this](const NewbieGuideMgr::FinishAction& finish) {
             GuidePagesFake::Open<UIPMainBottom>();
             NewbieGuideMgr::BeginGuide(EGuideStep::WEAPON, finish);
             TapMask();
             Press();
             // The vehicle page is not opened after the press. Its talk still plays, and the
             // script ends when the arrow finds nothing to point at.
             TapMask();
         }},
    };
    for (const Case& c : cases) {
        bool finished = false;
        // Pages left open by one case would give the next one the very control it needs to be
        // missing.
        UISystem::instance().CloseAllPage();
        c.play([&] { finished = true; });
        Run(0.1f);
        // What its caller goes on with does not wait for a guide that has gone.
        EXPECT_TRUE(finished) << c.what;
        EXPECT_FALSE(NewbieGuideMgr::IsNewbieGuiding()) << c.what;
        EXPECT_EQ(Mask(), nullptr) << c.what;
        EXPECT_EQ(UISystem::instance().GetUIPage<UIPGuideNPC>(), nullptr) << c.what;
        EXPECT_FALSE(NewbieGuideMgr::isWeaponFinish()) << c.what;
        EXPECT_FALSE(NewbieGuideMgr::isBattleFinish()) << c.what;
        // A script cut short has to give scrolling back too: the second case has been through the
        // locked mission list by the time it ends.
        EXPECT_TRUE(fake->missionScroll) << c.what;
        EXPECT_TRUE(fake->gunScroll) << c.what;
    }
}

TEST_F(NewbieGuideMgrTest, OneScriptAtATimeAndTheSkillStepsOnlyRunTheirFinishAction) {
    int finished = 0;
    for (EGuideStep step : {EGuideStep::SKILL_ANGRY, EGuideStep::SKILL_DEFENCE}) {
        // False means that no script was started, yet the finish action has run. It runs inside
        // the call: the count is 2 before a single frame has passed.
        EXPECT_FALSE(NewbieGuideMgr::BeginGuide(step, [&] { ++finished; }));
        EXPECT_FALSE(NewbieGuideMgr::IsNewbieGuiding());
    }
    EXPECT_EQ(finished, 2);
    Run(0.1f);
    EXPECT_EQ(engine::GameObject::Find(NewbieGuideMgr::OBJECT_NAME), nullptr);

    ASSERT_TRUE(NewbieGuideMgr::BeginGuide(EGuideStep::CTRL, [&] { ++finished; }));
    // The refused call leaves the running script alone, which the next check confirms by its step.
    EXPECT_FALSE(NewbieGuideMgr::BeginGuide(EGuideStep::WEAPON));
    EXPECT_TRUE(Running(EGuideStep::CTRL));
    Run(0.5f);
    TapMask();
    Run(0.1f);
    EXPECT_EQ(finished, 3);
    EXPECT_FALSE(NewbieGuideMgr::IsNewbieGuiding());
    EXPECT_EQ(Mask(), nullptr);
    // This script ends normally and runs its finish action, but does not store its flag, unlike
    // the first-mission script.
    EXPECT_FALSE(NewbieGuideMgr::isBattleCtrlFinish());
}

}  // namespace
