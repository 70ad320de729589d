/*
 * Tests the menu logic from the back key to the scenery behind the screens. Back goes through the
 * menu logic to the current state, which returns, closes a page, starts a delayed jump or asks
 * whether to quit; a do-not-escape flag and an open-dialog flag keep a second press from acting
 * twice. The scenery is a camera and the models, built and removed separately as the states are
 * entered and left. Calls to other logic are checked through the fixture's recorder, and the
 * scenery by marker positions in the scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/AppMetaHooks.h"
#include "app/MainObj.h"
#include "app/menu/LogicMainMenu.h"
#include "app/menu/LogicMissionChoose.h"
#include "app/state/GSBlank.h"
#include "app/state/GSCharacterChoose.h"
#include "app/state/GSEndlessChoose.h"
#include "app/state/GSGunChoose.h"
#include "app/state/GSMainMenu.h"
#include "app/state/GSMissionChoose.h"
#include "app/state/GSPet.h"
#include "app/state/GSSkill.h"
#include "app/state/GameStateMgr.h"
#include "app/state/SceneMgr.h"
#include "data/config/SysParamMgr.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "ui/ESysMsgDlgBtn.h"
#include "game/app/menu/MenuTestFixture.h"

namespace {

// Positions come out of float transforms, so they are compared by distance, within a thousandth of
// a unit.
bool Near(engine::Vector3 a, engine::Vector3 b) { return (a - b).Magnitude() < 1e-3f; }

// Goes through the states with the call that Return must cause in each. An empty list means that
// no other logic is called, though the main menu still opens its quit dialog.
TEST_F(MenuTest, ReturnAsksTheCurrentScreenToGoBack) {
    struct Case {
        std::string state;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases = {
        {"GSPet", {"LogicPet::Return"}},
        {"GSEndlessChoose", {"LogicEndless::Return"}},
        {"GSCharacterChoose", {"LogicCharacterChoose::Return"}},
        {"GSGunChoose", {"LogicGunChoose::Return"}},
        {"GSSkill", {"LogicSkill::AnimationJumpToMainMenu"}},
        {"GSMainMenu", {}},
        {"GSMissionChoose", {}},
        {"GSRace", {}},
        {"GSEndlessMode", {}},
        {"GSBlank", {}},
        {"GSReRaceMid", {}},
    };
    Menu().Return();
    EXPECT_TRUE(recorder.Take().empty()) << "no state yet";
    for (const Case& c : cases) {
        GameStateMgr::instance().ChangeToGameState(c.state);
        Menu().Return();
        // Take also empties the recorder, so each case sees the calls of its own Return and none
        // from the case before.
        EXPECT_EQ(recorder.Take(), c.calls) << c.state;
        // The main menu asks whether to quit.
        EXPECT_EQ(QuitDialog() != nullptr, c.state == "GSMainMenu") << c.state;
        UISystem::instance().CloseAllPage();
        // Closing the pages does not lower this flag, and while it is up no new quit dialog opens.
        Menu().pIsOpenAskExitDlg(false);
    }
}

// The jump is delayed: the flag goes up at once, and the state changes when the block ends,
// somewhere between 0.25 s and 0.35 s.
TEST_F(MenuTest, BackOnTheMissionMapWithNothingOpenJumpsToTheMainMenuAfterTheBlock) {
    MainObj* main = BackKeyMainObj();
    GameStateMgr::instance().ChangeToGameState("GSMissionChoose");
    Menu().Return();
    EXPECT_TRUE(main->pDoNotEscape());
    Run(0.25f);
    EXPECT_TRUE(main->pDoNotEscape());
    EXPECT_EQ(CurrentState(), "GSMissionChoose");
    Run(0.1f);
    EXPECT_FALSE(main->pDoNotEscape());
    EXPECT_EQ(CurrentState(), "GSMainMenu");
}

TEST_F(MenuTest, EveryJumpHoldsBackForItsBlockThenSwitchesWithoutAScene) {
    using Jump = void (LogicMainMenu::*)();
    // Pointers to members let one loop drive all six jumps through the same checks.
    const std::vector<std::pair<Jump, std::string>> jumps = {
        {&LogicMainMenu::AnimationJumpToCharacterChoose, "GSCharacterChoose"},
        {&LogicMainMenu::AnimationJumpToGunChoose, "GSGunChoose"},
        {&LogicMainMenu::AnimationJumpToPet, "GSPet"},
        {&LogicMainMenu::AnimationJumpToSkill, "GSSkill"},
        {&LogicMainMenu::AnimationJumpToEndlessChoose, "GSEndlessChoose"},
        {&LogicMainMenu::AnimationJumpToMissionChoose, "GSMissionChoose"},
    };
    MainObj* main = BackKeyMainObj();
    UseStandInPages({"UIPMainBottom", "UIPMainTop", "UIPMainShortcut"});
    for (const auto& [jump, target] : jumps) {
        // Every round starts from the main menu again, since the jump before has left it.
        GameStateMgr::instance().ChangeToGameState("GSMainMenu");
        UIPageCore* bottom = ShowStandIn("UIPMainBottom");
        UIPageCore* top = ShowStandIn("UIPMainTop");
        (Menu().*jump)();
        // The bars are hidden with the call itself, before the block has run out and while the
        // main menu is still the current state.
        EXPECT_FALSE(bottom->pVisible()) << target;
        EXPECT_FALSE(top->pVisible()) << target;
        // Back meanwhile would open the exit dialog of the main menu; the flag keeps it shut.
        PressBack();
        EXPECT_TRUE(recorder.Take().empty()) << target;
        // 0.2 s is still inside the block, and 0.3 s in total is past it. The flag must fall and
        // the state change within the same 0.1 s.
        Run(0.2f);
        EXPECT_TRUE(main->pDoNotEscape()) << target;
        EXPECT_EQ(CurrentState(), "GSMainMenu") << target;
        Run(0.1f);
        EXPECT_FALSE(main->pDoNotEscape()) << target;
        EXPECT_EQ(CurrentState(), target);
    }
}

// One press does one thing. The first closes the page and starts a block, the second falls into
// that block and is lost, and the third, with nothing left open, starts the jump.
TEST_F(MenuTest, BackClosesTheOpenInfoPageFirstAndLeavesForTheMainMenuOnTheNextPress) {
    MainObj* main = BackKeyMainObj();
    UseStandInPages({"UIPMissionInfo"});
    GameStateMgr::instance().ChangeToGameState("GSMissionChoose");
    UIPageCore* info = ShowStandIn("UIPMissionInfo");
    PressBack();
    EXPECT_FALSE(info->pVisible());
    EXPECT_TRUE(main->pDoNotEscape());
    PressBack();
    Run(0.3f);
    EXPECT_FALSE(main->pDoNotEscape());
    EXPECT_EQ(CurrentState(), "GSMissionChoose") << "the press during the block did nothing";
    PressBack();
    EXPECT_TRUE(main->pDoNotEscape());
    Run(0.35f);
    EXPECT_EQ(CurrentState(), "GSMainMenu");

    // The unlock offer closes the same way when no info page is shown.
    GameStateMgr::instance().ChangeToGameState("GSMissionChoose");
    UIPageCore* offer = ShowStandIn("UIPUnlockAllMissionBuy");
    // Called directly, not through the key. The 0.35 s that follow would be enough for a jump, so
    // staying on the map shows that the offer used up the call.
    LogicMissionChoose::instance().Return();
    Run(0.35f);
    EXPECT_FALSE(offer->pVisible());
    EXPECT_EQ(CurrentState(), "GSMissionChoose");
}

// With no game state entered yet, back asks whether to quit. The second half calls the default
// services themselves, to show that their callbacks really lead to the menu logic.
TEST_F(MenuTest, BackOnTheBootPageAsksForTheExitDialogAndTheMainObjectReachesTheMenuLogic) {
    BackKeyMainObj();
    Frame();
    PressBack();
    EXPECT_NE(QuitDialog(), nullptr);
    EXPECT_TRUE(Menu().pIsOpenAskExitDlg());
    UISystem::instance().CloseAllPage();
    // Both the page and the flag have to be reset, or the next request would find a dialog still
    // marked as open and do nothing.
    Menu().pIsOpenAskExitDlg(false);
    MainObj::Services real = MainObj::DefaultServices();
    real.showExitDialog();
    EXPECT_NE(QuitDialog(), nullptr);
    // Drops what was recorded so far, so that the comparison below holds the one call from
    // menuReturn.
    recorder.Take();
    GameStateMgr::instance().ChangeToGameState("GSPet");
    real.menuReturn();
    EXPECT_EQ(recorder.Take(), (std::vector<std::string>{"LogicPet::Return"}));
}

// The open-dialog flag does two jobs: it stops a second dialog, and it makes CallExitProcess do
// nothing. An answer must therefore lower it first.
TEST_F(MenuTest, ASecondBackWhileTheQuitDialogIsOpenOpensNoneAndItsAnswerClearsTheFlagFirst) {
    Menu().ShowExitDialog();
    UIPSysMsgDlg* dlg = QuitDialog();
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(Menu().pIsOpenAskExitDlg());
    EXPECT_EQ(dlg->pTextTitle()->GetText(), Text("Common.SysMsgTitle"));
    Menu().ShowExitDialog();
    EXPECT_EQ(QuitDialog(), dlg) << "the same dialog, no second one";
    // Nothing quits while it is open.
    Menu().CallExitProcess();
    EXPECT_FALSE(engine::Application::QuitRequested());
    // The answer goes through the reception manager with the dialog's own data, the way a pressed
    // button would deliver it, so the routing is tested as well.
    EXPECT_TRUE(ReceptionMgr::instance().OnSysMsgDlg(dlg, 0, ESysMsgDlgBtn::CANCEL, dlg->pData));
    EXPECT_FALSE(Menu().pIsOpenAskExitDlg());
    EXPECT_FALSE(engine::Application::QuitRequested());
    // OK quits: the flag is down before the exit runs, or the exit would do nothing.
    Menu().ShowExitDialog();
    dlg = QuitDialog();
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(ReceptionMgr::instance().OnSysMsgDlg(dlg, 0, ESysMsgDlgBtn::OK, dlg->pData));
    EXPECT_FALSE(Menu().pIsOpenAskExitDlg());
    EXPECT_TRUE(engine::Application::QuitRequested());
}

TEST_F(MenuTest, OkOnTheQuitDialogQuitsWithTheStoreSaved) {
    MainObj::Services s;
    // The store is written through this service when the application quits, so without it the
    // change below would stay unsaved.
    s.saveStore = [] { SimpleLSManager::instance().Save(); };
    MainObj::SetServices(s);
    engine::GameObject::Create("Main")->AddComponent<MainObj>();
    Frame();
    Archive().UpdateCoin(5, false);
    // Guards the test itself: with nothing unsaved at this point, the check after quitting would
    // pass without proving anything.
    ASSERT_TRUE(engine::PreferenceStore::Shared().HasUnsavedChanges());
    Menu().ShowExitDialog();
    UIPSysMsgDlg* dlg = QuitDialog();
    ASSERT_NE(dlg, nullptr);
    ReceptionMgr::instance().OnSysMsgDlg(dlg, 0, ESysMsgDlgBtn::OK, dlg->pData);
    ASSERT_TRUE(engine::Application::QuitRequested());
    // The frame loop ends and the application quits: the store is written out.
    runtime.SendApplicationQuit();
    EXPECT_FALSE(engine::PreferenceStore::Shared().HasUnsavedChanges());
    Crash();
    // The 5 coins added above are still there after the crash: 20000 + 5 = 20005.
    EXPECT_EQ(Archive().GetCoin(), 20005u);
}

// The gift takes the place of the first quit dialog. The second request finds it already offered
// and falls through to the dialog.
TEST_F(MenuTest, TheExitGiftIsOfferedOncePerRunInsteadOfTheQuitDialog) {
    LogicSwitch::instance().mExitPopGift = 2;
    UseStandInPages({"UIPGiftInvincible"});
    GameStateMgr::instance().ChangeToGameState("GSMainMenu");
    Menu().ShowExitDialog();
    UIPageCore* gift = UISystem::instance().GetUIPage("UIPGiftInvincible");
    ASSERT_NE(gift, nullptr);
    EXPECT_TRUE(gift->pVisible());
    // Hidden by hand, so that the check below can tell whether the second request showed it again.
    gift->Hide();
    Menu().ShowExitDialog();
    EXPECT_FALSE(gift->pVisible());
    EXPECT_NE(QuitDialog(), nullptr);
}

TEST_F(MenuTest, QuittingEndsTheGameItselfOrThroughTheHost) {
    Menu().CallExitProcess();
    EXPECT_TRUE(engine::Application::QuitRequested());
    // The quit request stays set until it is reset, and would otherwise make the next check pass
    // by itself.
    engine::Application::ResetQuit();

    SysParamMgr::instance().pQuitGameBranch(1);
    engine::LogCapture cap;
    Menu().CallExitProcess();
    EXPECT_TRUE(engine::Application::QuitRequested());
    // The quit request alone looks the same in both branches; the log line is what shows that the
    // host was asked.
    EXPECT_TRUE(cap.Contains("the host is asked to end the game")) << "QuitGame 1 goes through the host";
    engine::Application::ResetQuit();

    // The dormant answer quits on OK only.
    Menu().pIsOpenAskExitDlg(true);
    // The handler gets no dialog and empty data, so its answer rests on the button and the flag.
    // The flag is raised first to show that OK lowers it before quitting.
    EXPECT_TRUE(Menu().OnSysMsgDlg(nullptr, 0, ESysMsgDlgBtn::OK, {}));
    EXPECT_FALSE(Menu().pIsOpenAskExitDlg());
    EXPECT_TRUE(engine::Application::QuitRequested());
}

// With neither vehicle nor pet chosen, the driver stands directly on the turntable and the other
// two models stay null.
TEST_F(MenuTest, ANewPlayersDriverStandsOnTheTurntableUnderTheMenuCamera) {
    Menu().DoInit();
    engine::GameObject* camera = Menu().pUIMainCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(Near(camera->transform()->Position(), Find("MainMenuView")->transform()->Position()));
    EXPECT_FLOAT_EQ(camera->GetComponent<engine::Camera>()->fieldOfView, 60.0f);
    engine::GameObject* driver = Menu().pCharacterObj_noCraft();
    ASSERT_NE(driver, nullptr);
    EXPECT_EQ(driver->Parent(), Find("CarBase"));
    EXPECT_EQ(Menu().pRotaBase(), Find("CarBase")->transform());
    EXPECT_EQ(Menu().pMainCarObj(), nullptr);
    EXPECT_EQ(Menu().pPetObj(), nullptr);
    ASSERT_EQ(clips.size(), 1u);
    // The opening clip is one of three chosen by chance, each followed by the plain idle, so any
    // of the three is accepted.
    const std::string& queue = clips.front();
    EXPECT_TRUE(queue == driver->Name() + " idle2 then idle" || queue == driver->Name() + " idle3 then idle" ||
                queue == driver->Name() + " idle4 then idle")
        << queue;
    EXPECT_TRUE(Menu().pIsInited_Camera());
    EXPECT_TRUE(Menu().pIsInited_CharacterAndGun());

    // A second call builds nothing more.
    Menu().DoInit();
    // The two init flags turn the repeated call away. A rebuild would have queued another clip and
    // replaced the camera.
    EXPECT_EQ(clips.size(), 1u);
    EXPECT_EQ(Menu().pUIMainCamera(), camera);
}

TEST_F(MenuTest, AChosenVehicleStandsOnTheTurntableTurnedAndThePetBesideTheDriver) {
    Info().pCurGunId(30001);
    Info().pCurPetId(40001);
    Menu().DoInit();
    engine::GameObject* car = Menu().pMainCarObj();
    engine::GameObject* driver = Menu().pCharacterObj_noCraft();
    engine::GameObject* pet = Menu().pPetObj();
    ASSERT_TRUE(car && driver && pet);
    EXPECT_EQ(car->Parent(), Find("CarBase"));
    EXPECT_NEAR(car->transform()->LocalEulerAngles().y, 45.0f, 1e-3f);
    // With a vehicle present the driver no longer hangs directly under the turntable.
    EXPECT_NE(driver->Parent(), Find("CarBase"));
    // The pet is placed at a fixed offset from the driver's world position, so it has to be placed
    // after the driver.
    EXPECT_TRUE(Near(pet->transform()->Position(), driver->transform()->Position() + engine::Vector3(-1.56f, 0.95f, 0.47f)));
    // The driver plays nothing beside the vehicle, and the pet's row names no show clip.
    EXPECT_TRUE(clips.empty());
}

TEST_F(MenuTest, AMissingDriverConfigurationBuildsNothingButTheCameraAndLogs) {
    // An id with no configuration row. The camera and the models are built independently, so the
    // camera still appears, while the models' flag stays down.
    Info().pCurCharacterId(29999);
    engine::LogCapture cap;
    Menu().DoInit();
    EXPECT_NE(Menu().pUIMainCamera(), nullptr);
    EXPECT_EQ(Menu().pCharacterObj_noCraft(), nullptr);
    EXPECT_FALSE(Menu().pIsInited_CharacterAndGun());
    EXPECT_TRUE(cap.Contains("29999")) << "the log names the driver";
}

TEST_F(MenuTest, TheCameraTakesEachMarkerAndStaysForAMissingOne) {
    Menu().DoInitCamera();
    engine::GameObject* camera = Menu().pUIMainCamera();
    ASSERT_NE(camera, nullptr);
    auto* lens = camera->GetComponent<engine::Camera>();
    // CharaView narrows the lens to 9.1 degrees, and the others use 60. MainMenuView follows it in
    // the list, so the loop also checks that the lens widens again.
    for (const char* marker : {"MissionListView", "CarView", "CharaView", "MainMenuView"}) {
        Menu().SetUIMainCameraPos(marker);
        engine::Transform* at = Find(marker)->transform();
        EXPECT_TRUE(Near(camera->transform()->Position(), at->Position())) << marker;
        EXPECT_LT(engine::Quaternion::Angle(camera->transform()->Rotation(), at->Rotation()), 0.01f) << marker;
        EXPECT_FLOAT_EQ(lens->fieldOfView, std::string(marker) == "CharaView" ? 9.1f : 60.0f) << marker;
    }
    // Starts from the marker with the narrow lens, so that a fallback to the main view would show
    // in both position and field of view.
    Menu().SetUIMainCameraPos("CharaView");
    engine::Vector3 before = camera->transform()->Position();
    Menu().SetUIMainCameraPos("NoSuchView");
    EXPECT_TRUE(Near(camera->transform()->Position(), before));
    EXPECT_FLOAT_EQ(lens->fieldOfView, 9.1f);
}

// Two rules are tested together. The camera goes when a race follows. The models go for a race and
// also for the gun, character and pet screens, and stay for the main menu, the mission map, the
// skills and the endless choice.
TEST_F(MenuTest, TheSceneryGoesAndStaysByTheScreenThatFollows) {
    struct Case {
        std::string leaving;
        std::string next;
        bool cameraStays;
        bool modelsStay;
    };
    const std::vector<Case> cases = {
        {"GSMainMenu", "GSGunChoose", true, false},       {"GSMainMenu", "GSCharacterChoose", true, false},
        {"GSMainMenu", "GSPet", true, false},             {"GSMainMenu", "GSMissionChoose", true, true},
        {"GSMainMenu", "GSSkill", true, true},            {"GSMainMenu", "GSEndlessChoose", true, true},
        {"GSMissionChoose", "GSRace", false, false},      {"GSEndlessChoose", "GSRace", false, false},
        {"GSMissionChoose", "GSMainMenu", true, true},    {"GSMissionChoose", "GSGunChoose", true, false},
        {"GSEndlessChoose", "GSPet", true, false},        {"GSMissionChoose", "GSMissionChoose", true, true},
    };
    GSMainMenu mainMenu;
    GSMissionChoose map;
    GSEndlessChoose endless;
    for (const Case& c : cases) {
        // Builds again whatever the case before has removed; parts still standing are left as they
        // are.
        Menu().DoInit();
        // The three states have different types, so the conditional needs the casts to give one
        // common base reference.
        GSBase& state = c.leaving == "GSMainMenu" ? static_cast<GSBase&>(mainMenu)
                        : c.leaving == "GSMissionChoose" ? static_cast<GSBase&>(map) : endless;
        state.Deactivate(c.next);
        std::string what = c.leaving + " to " + c.next;
        EXPECT_EQ(Menu().pUIMainCamera() != nullptr, c.cameraStays) << what;
        EXPECT_EQ(Menu().pIsInited_Camera(), c.cameraStays) << what;
        EXPECT_EQ(Menu().pCharacterObj_noCraft() != nullptr, c.modelsStay) << what;
        EXPECT_EQ(Menu().pIsInited_CharacterAndGun(), c.modelsStay) << what;
    }
}

TEST_F(MenuTest, BackFromARaceTheScreensBuildTheirSceneryAgain) {
    GSMissionChoose map;
    GSEndlessChoose endless;
    GSSkill skill;
    GSGunChoose gun;
    GSCharacterChoose chara;
    for (GSBase* state : std::vector<GSBase*>{&map, &endless, &skill}) {
        // Leaving for a race removes the camera and the models, which is the condition in which
        // these screens are entered afterwards.
        Menu().DoDestroy("GSRace");
        ASSERT_EQ(Menu().pUIMainCamera(), nullptr);
        state->Activate("GSRace");
        ASSERT_NE(Menu().pUIMainCamera(), nullptr) << state->name();
        EXPECT_NE(Menu().pCharacterObj_noCraft(), nullptr) << state->name();
        // The mission map and the endless choice look from their own marker.
        if (state != &skill) {
            EXPECT_TRUE(Near(Menu().pUIMainCamera()->transform()->Position(),
                             Find("MissionListView")->transform()->Position()))
                << state->name();
        }
    }
    UISystem::pUIBlockOP().DoDestroy();

    // The gear screens take the camera and the turntable only; their own pages show the models.
    for (GSBase* state : std::vector<GSBase*>{&gun, &chara}) {
        Menu().DoDestroy("GSRace");
        // Cleared by hand, so that finding it set afterwards proves that Activate looked the
        // turntable up again.
        Menu().pRotaBase(nullptr);
        state->Activate("GSRace");
        EXPECT_NE(Menu().pUIMainCamera(), nullptr) << state->name();
        EXPECT_EQ(Menu().pCharacterObj_noCraft(), nullptr) << state->name();
        EXPECT_EQ(Menu().pRotaBase(), Find("CarBase")->transform()) << state->name();
    }
    // From another screen nothing is rebuilt.
    Menu().DoDestroy("GSRace");
    // The scenery is gone here too, but the state left was not the race, so Activate does not
    // rebuild it.
    map.Activate("GSMainMenu");
    EXPECT_EQ(Menu().pUIMainCamera(), nullptr);
}

TEST_F(MenuTest, EachScreenPutsTheCameraOnItsMarkerAndTheGearScreensPutItBack) {
    Menu().DoInit();
    // Held through the whole test. That works because no state here is left for a race, which
    // would destroy the camera.
    engine::Transform* camera = Menu().pUIMainCamera()->transform();
    auto at = [](const char* marker) { return Find(marker)->transform()->Position(); };
    GSGunChoose gun;
    GSCharacterChoose chara;
    GSPet pet;
    GSMissionChoose map;
    gun.Activate("GSMainMenu");
    EXPECT_TRUE(Near(camera->Position(), at("CarView")));
    // On leaving, the camera goes to the marker of the screen that follows: the mission map takes
    // MissionListView, the main menu MainMenuView.
    gun.Deactivate("GSMissionChoose");
    EXPECT_TRUE(Near(camera->Position(), at("MissionListView")));
    chara.Activate("GSMainMenu");
    EXPECT_TRUE(Near(camera->Position(), at("CharaView")));
    chara.Deactivate("GSMainMenu");
    EXPECT_TRUE(Near(camera->Position(), at("MainMenuView")));
    pet.Activate("GSMainMenu");
    EXPECT_TRUE(Near(camera->Position(), at("CharaView")));
    pet.Deactivate("GSMissionChoose");
    EXPECT_TRUE(Near(camera->Position(), at("MissionListView")));
    map.Activate("GSMainMenu");
    EXPECT_TRUE(Near(camera->Position(), at("MissionListView")));
    map.Deactivate("GSMainMenu");
    EXPECT_TRUE(Near(camera->Position(), at("MainMenuView")));
}

// Five events give four lines: a receive logs nothing. Of the send, the id and the size are logged
// but not the second argument, 9.
TEST_F(MenuTest, NetEventsGoToTheLogInTheirWords) {
    engine::LogCapture cap;
    Menu().OnConnect(3, true);
    Menu().OnConnect(4, false);
    Menu().OnSend(3, 9, 120);
    Menu().OnRecv(3, nullptr, nullptr);
    Menu().OnDiscon(3, "DisConn");
    std::vector<std::string> lines;
    for (const auto& entry : cap.Entries()) lines.push_back(entry.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"id=3 connect=True", "id=4 connect=False", "id=3 send datasize=120",
                                               "id=3 discon reason=DisConn"}));
}

TEST_F(MenuTest, TheTopBarAndTheBestPairHintAreAskedOnlyWhenTheirBarIsLive) {
    MetaHooks& hooks = MetaHooks::Current();
    std::vector<std::string> pairs;
    // The hook keeps a reference to the local list, so it is valid only while this test runs.
    hooks.mUIPMainBottomShowBestCp = [&pairs](const std::string& pet, const std::string& chara) {
        pairs.push_back(pet + "+" + chara);
    };
    // Without the top bar on screen these calls must reach nothing; with it, the same two calls
    // give the four refreshes listed below.
    Menu().RefreshCoinDiamond_Num();
    Menu().RefreshEnerg_Num();
    EXPECT_TRUE(recorder.Take().empty());
    UseStandInPages({"UIPMainTop", "UIPMainBottom"});
    ShowStandIn("UIPMainTop");
    Menu().RefreshCoinDiamond_Num();
    Menu().RefreshEnerg_Num();
    EXPECT_EQ(recorder.Take(), (std::vector<std::string>{"UIPMainTop::RefreshUI_Coin", "UIPMainTop::RefreshUI_Diamond",
                                                         "UIPMainTop::RefreshUI_HpVialCnt",
                                                         "UIPMainTop::RefreshUI_Energy"}));

    // The best pair: the pet whose partner is the current driver.
    uint32_t partnerPet = 0;
    for (uint32_t id = 40001; id <= 40006; ++id)
        if (Item(id) && Item(id)->petCfg->mCpId == Info().pCurCharacterId()) partnerPet = id;
    // Stops here if no pet partners the driver, since the id would still be 0 and the rest would
    // test nothing.
    ASSERT_NE(partnerPet, 0u) << "a pet partners the first driver";
    Info().pCurPetId(partnerPet);
    Menu().IfBestCpShowTips();
    EXPECT_TRUE(pairs.empty()) << "no bottom bar yet";
    ShowStandIn("UIPMainBottom");
    Menu().IfBestCpShowTips();
    // The hint gets icon paths and not ids, the pet's first and the driver's second.
    EXPECT_EQ(pairs, std::vector<std::string>{Item(partnerPet)->mIconPath + "+" + Item(Info().pCurCharacterId())->mIconPath});
    // Chooses a pet that belongs to another driver; when several do, the last one stays. The count
    // must then remain at 1.
    for (uint32_t id = 40001; id <= 40006; ++id)
        if (Item(id) && Item(id)->petCfg->mCpId != Info().pCurCharacterId()) Info().pCurPetId(id);
    Menu().IfBestCpShowTips();
    EXPECT_EQ(pairs.size(), 1u);
}

// The holders are looked up by a fixed path from the model's root, so the test builds that path
// bone by bone.
TEST_F(MenuTest, TheAttachmentPointsAreFoundByTheirPaths) {
    engine::GameObject* chara = engine::GameObject::Create("Chara");
    engine::GameObject* node = chara;
    for (const char* step : {"Vorn", "playermode", "Bip01", "Bip01 Pelvis", "Bip01 Spine", "Bip01 Spine1", "Bip01 Spine2",
                             "Bip01 Neck", "Bip01 R Clavicle", "Bip01 R UpperArm", "Bip01 R Forearm", "Bip01 R Hand"})
        node = engine::GameObject::Create(step, node);
    engine::GameObject* holder = engine::GameObject::Create("GunHolder", node);
    engine::GameObject* holder2 = engine::GameObject::Create("GunHolder2", node);
    EXPECT_EQ(LogicMainMenu::GetGunHolder(chara, 1), holder);
    EXPECT_EQ(LogicMainMenu::GetGunHolder(chara, 2), holder2);
    // Holders exist for the numbers 1 and 2. Another number gives null, as a missing model does.
    EXPECT_EQ(LogicMainMenu::GetGunHolder(chara, 3), nullptr);
    EXPECT_EQ(LogicMainMenu::GetGunHolder(nullptr, 1), nullptr);
    engine::GameObject* gun = engine::GameObject::Create("Gun");
    // The centre of a gun is its child named cc.
    engine::GameObject* centre = engine::GameObject::Create("cc", gun);
    EXPECT_EQ(LogicMainMenu::GetGunCenter(gun), centre);
    EXPECT_EQ(LogicMainMenu::GetGunCenter(nullptr), nullptr);
}

}  // namespace
