/*
 * Runs a MainObj on an engine runtime through start-up, frames, pause, quit and the Back key, with
 * its services replaced by lambdas that mostly add a label to one shared list. The tests compare
 * that list, so they check the order of the calls and the time step each one gets. A second group
 * needs no MainObj object: it calls the static Back decision and language mapping, and checks that
 * the default services are complete. The last tests call default services directly and look at the
 * managers behind them. They do not use the fixture, so its clean-up does not run for them.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ads/AdsMgr.h"
#include "app/AppSysMsgDlgServices.h"
#include "app/MainObj.h"
#include "app/audio/AudioSystem.h"
#include "app/state/GSBase.h"
#include "data/archive/ArchiveHooks.h"
#include "data/archive/IPlayerArchive.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/ResourcePath.h"
#include "foundation/SimpleLSManager.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "ui/PlaySound.h"
#include "ui/SysMsgDlgServices.h"
#include "ui/UIAudioPlayer.h"
#include "ui/UIFloatTips.h"

namespace {

class MainObjTest : public ::testing::Test {
protected:
    // The services must be in place before Create(), because MainObj calls the start-up ones while
    // it is being added to its object.
    void SetUp() override {
        engine::Input::Reset();
        engine::Input::Attach(runtime);
        MainObj::Services s;
        // The label is copied into the lambda, so it stays valid after this call; the list is
        // reached through the fixture.
        auto note = [this](std::string name) { return [this, name] { calls.push_back(name); }; };
        s.gameConfigInit = note("GameConfig::Init");
        s.textInit = [this](ELangType) { calls.push_back("TextSystem::DoInit"); };
        s.sysParamInit = note("SysParamMgr::DoInitialize");
        s.sceneMgrInit = note("SceneMgr::DoInit");
        s.gameStateMgrInit = note("GameStateMgr::DoInit");
        s.uiInit = note("UISystem::DoInit");
        s.audioInit = note("AudioSystem::DoInit");
        s.netInit = note("NetMgr::DoInit");
        s.itemSystemInit = note("ItemSystem::DoInitialize");
        s.archiveInit = note("PlayerArchiveMgr::DoInitialize");
        s.receptionInit = note("ReceptionMgr::DoInitialize");
        s.rpcInit = note("LogicRpcCollector::DoInitialize");
        s.energyInit = note("LogicEnergy::DoInitialize");
        s.vipUpgrade = note("LogicVIP::UpgradeVipLevel");
        // std::to_string prints six decimals, which hides float rounding, so 0.02f at half speed
        // can be compared as the text 0.010000.
        s.energyUpdate = [this](float dt) { calls.push_back("LogicEnergy::DoUpdate " + std::to_string(dt)); };
        s.kivoGameInit = note("KivoGame::DoInit");
        s.raiseEnterGameCount = note("enter count + 1");
        s.netCodeInit = note("NetCodeMgr::Init");
        s.kivoAdsInit = note("KivoAds::DoInit");
        s.adsInit = note("AdsMgr::Init");
        s.adsInitSDK = note("AdsMgr::InitSDK");
        // No page is built: the label shows when the boot page was asked for, and the null result
        // keeps UI pages out of these tests.
        s.showBootPage = [this]() -> UIPageCore* {
            calls.push_back("show UIPBoot");
            return nullptr;
        };
        s.netUpdate = [this](float dt) { calls.push_back("NetMgr::DoUpdate " + std::to_string(dt)); };
        s.sceneUpdate = [this](float dt) { calls.push_back("SceneMgr::DoUpdate " + std::to_string(dt)); };
        s.audioUpdate = [this](float dt) { calls.push_back("AudioSystem::DoUpdate " + std::to_string(dt)); };
        s.uiUpdate = [this](float dt) { calls.push_back("UISystem::Update " + std::to_string(dt)); };
        s.raceUpdate = [this](float dt) { calls.push_back("LogicGame::DoUpdate " + std::to_string(dt)); };
        s.gatherUserDataUpdate = [this](float dt) {
            calls.push_back("LogicGatherUserData::DoUpdate " + std::to_string(dt));
        };
        s.cameraLateUpdate = [this](float dt) { calls.push_back("CameraMgr::DoLateUpdate " + std::to_string(dt)); };
        s.showExitDialog = note("exit dialog");
        s.menuReturn = note("return");
        s.saveStore = note("save");
        s.netShutdown = note("net shutdown");
        // Read through the fixture at each call, so a test can change the state, or firstInGame
        // below, after the object was created.
        s.currentState = [this] { return current; };
        s.netDestroy = note("NetMgr::DoDestroy");
        s.firstInGame = [this] { return firstInGame; };
        MainObj::SetServices(s);
    }
    void TearDown() override {
        // The services capture the fixture, so they have to be dropped before it is destroyed.
        MainObj::SetServices(std::nullopt);
        engine::Input::Reset();
    }
    // Start-up has already run when this returns; the first test reads the full list of calls
    // before any frame. The boot page is asked for only in the first Step.
    MainObj* Create() {
        auto* go = engine::GameObject::Create("Main");
        return go->AddComponent<MainObj>();
    }

    // Members are destroyed in reverse order, so the call list goes before the runtime. Objects
    // still in the runtime must no longer reach the list by then, which TearDown ensures by
    // dropping the services.
    engine::Runtime runtime;
    std::vector<std::string> calls;
    // Null means that no game state is active, which is how the Back key finds things on the boot
    // page.
    GSBase* current = nullptr;
    // False by default, since a first game in progress would block the Back key.
    bool firstInGame = false;
};

TEST_F(MainObjTest, StartUpRunsInOrderBeforeTheFirstFrameThenTheBootPageThenThePump) {
    MainObj* main = Create();
    EXPECT_EQ(MainObj::instance(), main);
    // AdsMgr::InitSDK is absent from this list on purpose: it comes later, on a timer of its own.
    EXPECT_EQ(calls, (std::vector<std::string>{"GameConfig::Init", "TextSystem::DoInit", "SysParamMgr::DoInitialize",
                                               "SceneMgr::DoInit", "GameStateMgr::DoInit", "UISystem::DoInit",
                                               "AudioSystem::DoInit", "NetMgr::DoInit", "ItemSystem::DoInitialize",
                                               "PlayerArchiveMgr::DoInitialize", "ReceptionMgr::DoInitialize",
                                               "LogicRpcCollector::DoInitialize", "LogicEnergy::DoInitialize",
                                               "KivoGame::DoInit", "enter count + 1",
                                               "NetCodeMgr::Init", "KivoAds::DoInit", "AdsMgr::Init"}));
    EXPECT_TRUE(runtime.RunInBackground());
    EXPECT_EQ(runtime.TargetFrameRate(), 60);
    calls.clear();
    // Half speed tells the two clocks apart: a step of 0.02 stays 0.02 on unscaled time and
    // becomes 0.01 on scaled time. At normal speed a service on the wrong clock would go
    // unnoticed.
    runtime.SetTimeScale(0.5f);
    runtime.Step(0.02f);
    // The VIP grade before the boot page; network first; scene on scaled time; network, audio and UI on
    // unscaled time; energy, the race logic and the user-data gathering on scaled time; after every update
    // the race camera on scaled time.
    EXPECT_EQ(calls, (std::vector<std::string>{"LogicVIP::UpgradeVipLevel", "show UIPBoot", "NetMgr::DoUpdate 0.020000",
                                               "SceneMgr::DoUpdate 0.010000", "AudioSystem::DoUpdate 0.020000",
                                               "UISystem::Update 0.020000", "LogicEnergy::DoUpdate 0.010000",
                                               "LogicGame::DoUpdate 0.010000",
                                               "LogicGatherUserData::DoUpdate 0.010000",
                                               "CameraMgr::DoLateUpdate 0.010000"}));
}

TEST_F(MainObjTest, TheAdNetworksStartTwoScaledSecondsAfterStartUp) {
    Create();
    auto started = [this] { return std::count(calls.begin(), calls.end(), "AdsMgr::InitSDK"); };
    // At scale 0 the 100 steps make five real seconds but no scaled time, so a timer on the
    // unscaled clock would fire here.
    runtime.SetTimeScale(0.0f);
    for (int i = 0; i < 100; ++i) runtime.Step(0.05f);
    EXPECT_EQ(started(), 0);
    runtime.SetTimeScale(1.0f);
    // 39 steps of 0.05 make 1.95 scaled seconds, just short of the two.
    for (int i = 0; i < 39; ++i) runtime.Step(0.05f);
    EXPECT_EQ(started(), 0);
    // Three more steps reach 2.10. The margin beyond the fortieth step keeps float rounding in the
    // sum from deciding the result.
    for (int i = 0; i < 3; ++i) runtime.Step(0.05f);
    EXPECT_EQ(started(), 1);
    // Five more seconds show that the start happens once and does not repeat.
    for (int i = 0; i < 100; ++i) runtime.Step(0.05f);
    EXPECT_EQ(started(), 1);
}

TEST_F(MainObjTest, SavesTheStoreOnPauseAndQuitButNotOnResume) {
    Create();
    runtime.Step(0.016f);
    // Start-up and the first frame have filled the list, so it is emptied to leave only the pause
    // and quit calls.
    calls.clear();
    runtime.SendApplicationPause(true);
    runtime.SendApplicationPause(false);
    runtime.SendApplicationQuit();
    // The first save belongs to the pause and the second to the quit; the resume between them adds
    // nothing. On quit the store is saved before the network is closed.
    EXPECT_EQ(calls, (std::vector<std::string>{"save", "save", "NetMgr::DoDestroy", "net shutdown"}));
}

TEST_F(MainObjTest, HandleDestroyClosesTheNetworkAtTheEndOfTheFrame) {
    MainObj* main = Create();
    runtime.Step(0.016f);
    calls.clear();
    // The routine runs up to its first wait without touching the network. The close comes during
    // the next Step, after that frame's updates, so it is the last call in the list.
    main->StartRoutine(main->HandleDestroy());
    EXPECT_TRUE(calls.empty());
    runtime.Step(0.016f);
    EXPECT_EQ(calls.back(), "NetMgr::DoDestroy");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "NetMgr::DoDestroy"), 1);
    runtime.Step(0.016f);
    // One more frame proves that the routine has ended and does not close the network again.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "NetMgr::DoDestroy"), 1);
}

// Presses Back three times with no current state. Only the first may open the dialog: the second
// is blocked by mDoNotEscape and the third by the first game.
TEST_F(MainObjTest, BackKeyGoesToTheExitDialogOnTheBootPage) {
    MainObj* main = Create();
    runtime.Step(0.016f);
    calls.clear();
    engine::Input::InjectKey(engine::KeyCode::Escape, true);
    runtime.Step(0.016f);
    // The key is released after each frame so that the next injection is a new press and not the
    // same key still held.
    engine::Input::InjectKey(engine::KeyCode::Escape, false);
    main->mDoNotEscape = true;
    engine::Input::InjectKey(engine::KeyCode::Escape, true);
    runtime.Step(0.016f);
    engine::Input::InjectKey(engine::KeyCode::Escape, false);
    // A new player's first race with its teaching is still to come.
    main->mDoNotEscape = false;
    firstInGame = true;
    engine::Input::InjectKey(engine::KeyCode::Escape, true);
    runtime.Step(0.016f);
    int exits = 0;
    for (auto& c : calls) exits += c == "exit dialog";
    // The frames also add their update calls to the list, so the test counts the dialog's label
    // instead of comparing the whole list.
    EXPECT_EQ(exits, 1);
}

TEST(MainObjBack, GuardTable) {
    // DecideBack is static and takes all it needs as arguments, so these states are plain objects
    // with a name, and neither a runtime nor services are needed.
    GSBase race("GSRace"), endless("GSEndlessMode"), menu("GSMainMenu"), blank("GSBlank"), mission("GSMissionChoose");
    using A = MainObj::BackAction;
    struct Case {
        bool key, doNotEscape, firstInGame;
        const GSBase* state;
        A expected;
    };
    // The blocks count before the state: GSMissionChoose alone gives Return, but with doNotEscape
    // set it gives None. Without a state the answer is ExitDialog, unless the key is up or a block
    // holds. The two race states give None even with nothing blocking.
    const std::vector<Case> cases = {
        {false, false, false, nullptr, A::None},       {true, false, false, nullptr, A::ExitDialog},
        {true, true, false, nullptr, A::None},         {true, false, true, nullptr, A::None},
        {true, false, true, &menu, A::None},           {true, false, false, &race, A::None},
        {true, false, false, &endless, A::None},       {true, false, false, &menu, A::Return},
        {true, false, false, &mission, A::Return},     {true, false, false, &blank, A::Return},
        {true, true, false, &mission, A::None},
    };
    // Every other state steps back through the menu logic, which decides per state.
    for (const char* name : {"GSGunChoose", "GSCharacterChoose", "GSPet", "GSSkill", "GSEndlessChoose", "GSReRaceMid"}) {
        GSBase state(name);
        EXPECT_EQ(MainObj::DecideBack(true, false, false, &state), A::Return) << name;
        EXPECT_EQ(MainObj::DecideBack(true, false, true, &state), A::None) << name;
    }
    for (size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        EXPECT_EQ(MainObj::DecideBack(c.key, c.doNotEscape, c.firstInGame, c.state), c.expected) << "case " << i;
    }
}

// Every start-up, pump and Back step reaches a real manager: none is left out of the real set.
TEST(MainObjServices, TheRealSetFillsEverySlot) {
    // The default set is only inspected here and none of its functions is called, so no manager is
    // started.
    const MainObj::Services s = MainObj::DefaultServices();
    // Each slot is paired with its name so that a failure says which one is empty. The list is
    // kept by hand: a slot added to Services is checked only once it is added here as well.
    const std::vector<std::pair<const char*, bool>> slots = {
        {"gameConfigInit", bool(s.gameConfigInit)}, {"textInit", bool(s.textInit)},
        {"sysParamInit", bool(s.sysParamInit)}, {"sceneMgrInit", bool(s.sceneMgrInit)},
        {"gameStateMgrInit", bool(s.gameStateMgrInit)}, {"uiInit", bool(s.uiInit)},
        {"audioInit", bool(s.audioInit)}, {"netInit", bool(s.netInit)},
        {"itemSystemInit", bool(s.itemSystemInit)}, {"archiveInit", bool(s.archiveInit)},
        {"receptionInit", bool(s.receptionInit)}, {"rpcInit", bool(s.rpcInit)},
        {"energyInit", bool(s.energyInit)}, {"kivoGameInit", bool(s.kivoGameInit)},
        {"raiseEnterGameCount", bool(s.raiseEnterGameCount)}, {"netCodeInit", bool(s.netCodeInit)},
        {"kivoAdsInit", bool(s.kivoAdsInit)}, {"adsInit", bool(s.adsInit)},
        {"adsInitSDK", bool(s.adsInitSDK)}, {"vipUpgrade", bool(s.vipUpgrade)},
        {"showBootPage", bool(s.showBootPage)}, {"netUpdate", bool(s.netUpdate)},
        {"sceneUpdate", bool(s.sceneUpdate)}, {"audioUpdate", bool(s.audioUpdate)},
        {"uiUpdate", bool(s.uiUpdate)}, {"energyUpdate", bool(s.energyUpdate)},
        {"raceUpdate", bool(s.raceUpdate)}, {"gatherUserDataUpdate", bool(s.gatherUserDataUpdate)},
        {"cameraLateUpdate", bool(s.cameraLateUpdate)}, {"showExitDialog", bool(s.showExitDialog)},
        {"menuReturn", bool(s.menuReturn)}, {"saveStore", bool(s.saveStore)},
        {"netShutdown", bool(s.netShutdown)}, {"currentState", bool(s.currentState)},
        {"netDestroy", bool(s.netDestroy)}, {"firstInGame", bool(s.firstInGame)},
    };
    for (const auto& [name, set] : slots) EXPECT_TRUE(set) << name;
}

TEST(MainObjLanguage, FromTheSystemLanguage) {
    using L = engine::DeviceInfo::Language;
    // Simplified and Traditional Chinese lead to two different game languages, so they must not be
    // folded into one.
    EXPECT_EQ(MainObj::LanguageOf(L::ChineseSimplified), ELangType::CHS);
    EXPECT_EQ(MainObj::LanguageOf(L::ChineseTraditional), ELangType::ZHT);
    EXPECT_EQ(MainObj::LanguageOf(L::English), ELangType::ENG);
}

}  // namespace

namespace {

// The real UI and audio start-up: a button's click sound reaches the audio system as a UI sound.
TEST(MainObjStartUpTest, AUIClickSoundPlaysThroughTheGameAudioAfterStartUp) {
    engine::Runtime runtime;
    // The null output lets the audio system run without sound hardware.
    engine::AudioDevice::Open(engine::AudioOutput::Null);
    MainObj::Services s = MainObj::DefaultServices();
    // The UI start-up comes before the audio one, the same order in which MainObj runs them.
    s.uiInit();
    s.audioInit();
    auto* sound = engine::RectTransform::Create("Button")->gameObject()->AddComponent<PlaySound>();
    // 2205 samples at 22050 per second in one channel make a tenth of a second of silence, enough
    // for a clip that can be played.
    sound->SetClip(engine::AudioClip::Create("click", std::vector<int16_t>(2205, 0), 1, 22050));
    runtime.Step(1.0f);
    engine::PointerEventData pointer;
    sound->OnPointerClick(pointer);
    // Looks in the UI group of the sound list, so the click must have arrived there and not merely
    // have been played by some other path.
    EXPECT_EQ(AudioSystem::instance().pSound().GetSoundList(ESoundType::UI).size(), 1u);
    UIAudioPlayer::DestroyInterface();
    // The message dialog asks the shell for its ads.
    EXPECT_NE(dynamic_cast<AppSysMsgDlgServices*>(&SysMsgDlgServices::Current()), nullptr);
    // Takes the message dialog's services out again, as they are global and would stay for the
    // tests that follow.
    SysMsgDlgServices::Install(nullptr);
}

// The real ad steps: the persistent manager, then its networks.
TEST(MainObjStartUpTest, TheAdStepsMakeTheManagerAndStartItsNetworks) {
    engine::Runtime runtime;
    MainObj::Services s = MainObj::DefaultServices();
    s.adsInitSDK();  // no manager yet: nothing
    s.adsInit();
    ASSERT_NE(AdsMgr::instance(), nullptr);
    // Making the manager must not start its networks. MainObj relies on this split to put two
    // seconds between the two steps.
    EXPECT_FALSE(AdsMgr::instance()->inited);
    s.adsInitSDK();
    EXPECT_TRUE(AdsMgr::instance()->inited);
}

// The real archive step: after the registry, over the store; its first-in-game flag guards the Back key and the tips.
TEST(MainObjStartUpTest, TheArchiveLoadsAfterTheRegistryAndKnowsANewPlayer) {
    namespace fs = std::filesystem;
    // The process id in the name keeps test processes running at the same time out of each other's
    // store.
    fs::path dir = fs::temp_directory_path() / ("mainobj-archive-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // Set before anything reads the store, so the archive starts from an empty folder and sees a
    // new player, and no other save is touched.
    engine::PreferenceStore::SetLocation(dir / "prefs.db");
    auto oldRoot = engine::ResourcePath::Root();
    engine::ResourcePath::SetRoot(KIVO_TEST_RESOURCE_DIR);
    engine::Runtime runtime;
    engine::AudioDevice::Open(engine::AudioOutput::Null);
    MainObj::Services s = MainObj::DefaultServices();
    s.audioInit();
    // The items have to be registered before the archive loads; the ownership check below asks for
    // a default character by its item id.
    s.itemSystemInit();
    s.archiveInit();
    EXPECT_EQ(PlayerArchiveMgr::instance().GetCoin(), 20000u);
    EXPECT_TRUE(PlayerArchiveMgr::instance().IsOwnItem(PlayerArchiveMgr::DEFAULT_CHARACTER_ID));
    EXPECT_TRUE(s.firstInGame());
    // The flags are written straight into the store, past the archive, so the second archiveInit
    // shows that they are read from there. The open-audio flag set to false comes back as a block
    // on music.
    SimpleLSManager::instance().SetBoolean("is_first_in_game", false);
    SimpleLSManager::instance().SetBoolean("is_open_audio", false);
    s.archiveInit();
    EXPECT_FALSE(s.firstInGame());
    EXPECT_TRUE(AudioSystem::instance().IsBlockType(ESoundType::Music));
    // An ad with the music switched off lifts nothing.
    AudioSystem::instance().SetSoundOn(false);
    // The block is All at this point and stays All, because the stored setting has the music off.
    // Once the setting is on and loaded again, the same call further down turns a Music block into
    // None.
    PlayerArchiveMgr::instance().LiftSoundBlockAfterAd();
    EXPECT_EQ(AudioSystem::instance().pBlockType(), ESoundBlockType::All);
    SimpleLSManager::instance().SetBoolean("is_open_audio", true);
    s.archiveInit();
    AudioSystem::instance().SetBlock(ESoundBlockType::Music);
    PlayerArchiveMgr::instance().LiftSoundBlockAfterAd();
    EXPECT_EQ(AudioSystem::instance().pBlockType(), ESoundBlockType::None);
    AudioSystem::instance().SetMusicOn(true);

    // From here the test undoes the global hooks and interfaces that the archive step installed,
    // so that later tests do not call into this archive.
    UIFloatTips::SetFirstInGameHook(nullptr);
    ArchiveHooks::Current() = {};
    IPlayerArchive::Install(nullptr);
    ItemSystem::instance().DoTerminate();
    engine::ResourcePath::SetRoot(oldRoot);
    // The store is pointed away from the folder before the folder is removed, so it no longer
    // refers to a file that is about to go.
    engine::PreferenceStore::SetLocation({});
    fs::remove_all(dir);
}

}  // namespace
