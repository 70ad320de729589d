/*
 * Builds the surroundings the menu logic needs before each test and puts the global parts back
 * afterwards. SetUp starts from MetaTest, swaps in fresh logic singletons, sends clip playback to
 * a list and chosen hooks to a recorder, then fills the state manager and attaches input. A test
 * calls the logic directly, or creates a main object and presses Back, and then reads the current
 * state, the clips or the recorded hooks.
 */
#pragma once

// The menu logic's tests: the menu scene, a new player's save, recorded clips, recorded hooks and states
// that only have their names (the blank state is the real one, so a scene switch can be started).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AppMetaHooks.h"
#include "app/MainObj.h"
#include "app/menu/LogicMainMenu.h"
#include "app/menu/LogicMissionChoose.h"
#include "app/state/GSBlank.h"
#include "app/state/GameStateMgr.h"
#include "app/state/SceneMgr.h"
#include "data/config/SysParamMgr.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "game/meta/MetaRecorder.h"
#include "game/meta/MetaTestEnv.h"
#include "meta/LogicGiftSystem.h"
#include "meta/ReceptionMgr.h"
#include "ui/UIPSysMsgDlg.h"


// The names must match the ones the menu logic switches to: the jump to the pet screen, for
// instance, is checked against "GSPet". A new target screen needs its name here.
inline const std::vector<std::string> kStateNames = {"GSBlank", "GSMainMenu", "GSMissionChoose", "GSGunChoose",
                                              "GSCharacterChoose", "GSPet", "GSSkill", "GSEndlessChoose",
                                              "GSEndlessMode", "GSRace", "GSReRaceMid"};

/// A state that only has its name, so the menu logic's dispatch can be seen alone.
class NamedState : public GSBase {
public:
    explicit NamedState(std::string name) : GSBase(std::move(name)) {}
};

// A derived fixture with its own SetUp or TearDown has to call these too, first on the way up and
// last on the way down, as StateEnterLeaveTest does.
class MenuTest : public MetaTest {
protected:
    void SetUp() override {
        MetaTest::SetUp();
        LoadMenuScene();
        // Assigning a new object over the singleton clears its state but keeps its address, so
        // references taken earlier stay valid.
        LogicMainMenu::instance() = LogicMainMenu();
        LogicMissionChoose::instance() = LogicMissionChoose();
        LogicGiftSystem::instance() = LogicGiftSystem();
        LogicMainMenu::Animator animator;
        // Playback is written down as text: model M with clips A and B gives "M A then B". The
        // lambdas hold this fixture's pointer, so they must be removed before it is destroyed.
        animator.playQueue = [this](engine::GameObject* model, const std::string& a, const std::string& b) {
            clips.push_back(model->Name() + " " + a + " then " + b);
        };
        animator.playLoop = [this](engine::GameObject* model, const std::string& clip) {
            clips.push_back(model->Name() + " loop " + clip);
        };
        LogicMainMenu::SetAnimator(animator);
        AppMetaHooks::Install();
        MetaHooks& hooks = MetaHooks::Current();
        // These slots are handed to the recorder after Install, so that nothing installed there
        // can replace the recording.
        for (auto* slot : {&hooks.mLogicPetReturn, &hooks.mLogicEndlessReturn, &hooks.mLogicCharacterChooseReturn,
                           &hooks.mLogicGunChooseReturn, &hooks.mLogicSkillAnimationJumpToMainMenu,
                           &hooks.mUIPMainTopRefreshUI_Coin,
                           &hooks.mUIPMainTopRefreshUI_Diamond, &hooks.mUIPMainTopRefreshUI_HpVialCnt,
                           &hooks.mUIPMainTopRefreshUI_Energy})
            recorder.Record(*slot);
        GameStateMgr& states = GameStateMgr::instance();
        // The manager is a singleton, so states left by an earlier test are dropped before the new
        // ones are registered.
        states.DoTerminate();
        // The mission test casts the state of this name to GSBlank and reads its target state and
        // scene, which a NamedState does not have.
        states.RegisterState(std::make_unique<GSBlank>());
        for (const std::string& name : kStateNames) states.RegisterState(std::make_unique<NamedState>(name));
        engine::Input::Reset();
        engine::Input::Attach(runtime);
    }
    void TearDown() override {
        // Removes the lambdas that point to this fixture before the fixture goes away.
        LogicMainMenu::SetAnimator(std::nullopt);
        GameStateMgr::instance().DoTerminate();
        SceneMgr::instance().DoTerminate();
        MainObj::SetServices(std::nullopt);
        engine::Input::Reset();
        engine::Application::ResetQuit();
        SysParamMgr::instance().pQuitGameBranch(0);
        MetaTest::TearDown();
    }

    static LogicMainMenu& Menu() { return LogicMainMenu::instance(); }
    static engine::GameObject* Find(const char* name) { return engine::GameObject::Find(name); }
    // Gives an empty string when no state is active, so a comparison fails with a readable message
    // instead of reading through null.
    static std::string CurrentState() {
        GSBase* state = GameStateMgr::instance().GetTopActiveGameState();
        return state ? state->name() : "";
    }
    /// A main object whose Back key reaches the menu logic and whose other managers are absent.
    MainObj* BackKeyMainObj() {
        MainObj::Services s;
        s.showExitDialog = [] { LogicMainMenu::instance().ShowExitDialog(); };
        s.menuReturn = [] { LogicMainMenu::instance().Return(); };
        s.currentState = [] { return GameStateMgr::instance().GetTopActiveGameState(); };
        // The services are set before the component is created, so it never exists without them.
        MainObj::SetServices(s);
        return engine::GameObject::Create("Main")->AddComponent<MainObj>();
    }
    /// The quit dialog when it is open.
    static UIPSysMsgDlg* QuitDialog() {
        // The same dialog class can carry other messages, so being open is not enough: its data
        // must be a string equal to QUIT_GAME. The pointer form of any_cast gives null for data of
        // another type instead of throwing.
        auto* dlg = UISystem::instance().GetUIPage<UIPSysMsgDlg>();
        const auto* data = dlg && dlg->pVisible() ? std::any_cast<std::string>(&dlg->pData) : nullptr;
        return data && *data == ReceptionMgr::QUIT_GAME ? dlg : nullptr;
    }
    // One frame sees the key down and the next sees it up, so two calls in a row count as two
    // presses and not as one long hold.
    void PressBack() {
        engine::Input::InjectKey(engine::KeyCode::Escape, true);
        Frame();
        engine::Input::InjectKey(engine::KeyCode::Escape, false);
        Frame();
    }

    MetaRecorder recorder;
    // Filled in the order of playback, so a test can check the sequence as well as the clips.
    std::vector<std::string> clips;
};
