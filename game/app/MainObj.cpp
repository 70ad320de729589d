/*
 * Starts the game's subsystems, drives them each frame and shuts the network down at the end. The
 * work goes through a Services table of callables: DefaultServices binds them to the real
 * singletons, and SetServices can put others in their place. Awake runs StartUp, which publishes
 * the instance, copies settings and calls the init services in a fixed order; Start then shows the
 * boot page. Update feeds the subsystems scaled or unscaled time and handles the back key last.
 * Settings must have been applied before Awake, because StartUp reads them once.
 */
#include "app/MainObj.h"

#include <memory>

#include "ads/AdsMgr.h"
#include "ads/AdsSettings.h"
#include "ads/KivoAds.h"
#include "app/AppGameConfigAdServices.h"
#include "app/AppNetCodeServices.h"
#include "app/AppMetaHooks.h"
#include "app/AppShopPageServices.h"
#include "app/AppSysMsgDlgServices.h"
#include "app/GameConfig.h"
#include "app/GameSettings.h"
#include "app/KivoGame.h"
#include "app/audio/AudioSystem.h"
#include "app/audio/GUIAudioPlayer.h"
#include "app/audio/GameRaceAudio.h"
#include "app/menu/LogicMainMenu.h"
#include "app/rpc/LogicRpcCollector.h"
#include "app/ScriptedRace.h"
#include "app/state/GSEndlessMode.h"
#include "app/state/GSRace.h"
#include "app/state/GameStateMgr.h"
#include "app/state/SceneMgr.h"
#include "data/DataHooks.h"
#include "data/ItemSystem.h"
#include "data/archive/ArchiveHooks.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "data/config/SysParamMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/net/NetWorker.h"
#include "engine/resources/ComponentRegistry.h"
#include "foundation/SimpleLSManager.h"
#include "meta/LogicEnergy.h"
#include "meta/LogicGatherUserData.h"
#include "meta/LogicVIP.h"
#include "meta/ReceptionMgr.h"
#include "meta/Reward00.h"
#include "foundation/TextSystem.h"
#include "net/NetClientInfo.h"
#include "net/NetCodeMgr.h"
#include "net/NetCodeServices.h"
#include "net/NetMgr.h"
#include "race/CameraMgr.h"
#include "race/LogicGame.h"
#include "race/RaceHooks.h"
#include "race/RaceMetaServices.h"
#include "ui/SysMsgDlgServices.h"
#include "ui/UIAudioPlayer.h"
#include "ui/UIFloatTips.h"
#include "ui/UISystem.h"
#include "ui_shop/UIPLoading.h"

KIVO_REGISTER_COMPONENT(MainObj, "MainObj") {
    type.Field("GAME_VERSION", &MainObj::GAME_VERSION)
        .Field("VERSION_CODE", &MainObj::VERSION_CODE)
        .Field("DEBUG_MODE", &MainObj::DEBUG_MODE);
}

// Holds 1 only until StartUp copies the setting in; the kivoAdsInit service reads it after that.
int32_t MainObj::KIVO_ADS_GAME_ID = 1;

namespace {

engine::Handle<MainObj> gInstance;
std::optional<MainObj::Services> gServices;

// Fills the table on first use, so services set earlier are kept. The reference points into
// gServices, and StartUp, SysUpdate and BackKey hold it across several calls, so a service must
// not call SetServices while it runs.
const MainObj::Services& Svc() {
    if (!gServices) gServices = MainObj::DefaultServices();
    return *gServices;
}

bool ArchiveFirstInGame() {
    // Asking isInstanceExist first keeps this query from creating the archive manager. Without a
    // manager or a player archive the answer is false.
    PlayerArchiveInfo* info = PlayerArchiveMgr::isInstanceExist() ? PlayerArchiveMgr::instance().pPlayerArchiveInfo() : nullptr;
    return info && info->m_IsFirstInGame;
}

template <typename F, typename... A>
void Call(const F& f, A&&... args) {
    // Calling an empty std::function throws, so an unset service is skipped; a partly filled table
    // is therefore valid. Return values are dropped, which is why Start and BackKey call some
    // services directly.
    if (f) f(std::forward<A>(args)...);
}

}  // namespace

MainObj* MainObj::instance() { return gInstance.Get(); }

// The callables capture nothing and look their singletons up when they run, so building the table
// starts no subsystem.
MainObj::Services MainObj::DefaultServices() {
    Services s;
    s.gameConfigInit = [] { GameConfig::Init(); };
    s.textInit = [](ELangType lang) { TextSystem::instance().DoInit(lang); };
    s.sysParamInit = [] { SysParamMgr::instance().DoInitialize(); };
    s.sceneMgrInit = [] { SceneMgr::instance().DoInit(); };
    s.gameStateMgrInit = [] {
        GameStateMgr::instance().DoInit();
        // The race sits below the shell and leaves its state through it.
        RaceHooks& hooks = RaceHooks::Current();
        hooks.changeGameState = [](const std::string& state) { GameStateMgr::instance().ChangeToGameState(state); };
        hooks.changeGameStateInScene = [](const std::string& state, const std::string& scene) {
            GameStateMgr::instance().ChangeToGameState(state, scene);
        };
        // The instance is looked up at call time, since the hook can outlive the main object.
        // BackKey reads the flag and ignores the back key while it is set.
        hooks.setDoNotEscape = [](bool doNotEscape) {
            if (MainObj* main = MainObj::instance()) main->mDoNotEscape = doNotEscape;
        };
        hooks.refreshCoinDiamond = [] { LogicMainMenu::instance().RefreshCoinDiamond_Num(); };
        RaceMetaServices::Current().showReward = [](const std::string& title, const std::string& text,
                                                    const std::vector<RaceMetaServices::RewardItem>& items) {
            // Rebuilds the race's item list in the form the reward window takes; the count becomes
            // unsigned on the way, so it must not be negative.
            std::vector<Reward00::Item> list;
            for (const auto& item : items) list.emplace_back(item.mItemCfg, static_cast<uint32_t>(item.mItemCount));
            Reward00::instance().Show(title, text, list, nullptr, false, Reward00::EShowTime::None);
        };
        hooks.musicFadeOut = [] { AudioSystem::instance().pBGMusic().Atom_StopFade(); };
        hooks.isRated = [] { return NetCodeServices::Current().GetPlayCounters().mIsRate; };
        // The type crosses as a plain int and must be a valid ESwitchValueType. Until NetCodeMgr
        // exists, a number switch gives its default, while a bool switch reads false.
        hooks.switchNumber = [](int32_t type) {
            NetCodeMgr* net = NetCodeMgr::instance();
            auto t = static_cast<ESwitchValueType>(type);
            return net ? net->GetSwitchNumber(t) : NetCodeMgr::DefaultSwitchNumber(t);
        };
        hooks.switchBool = [](int32_t type) {
            NetCodeMgr* net = NetCodeMgr::instance();
            return net && net->GetSwitchBool(static_cast<ESwitchValueType>(type));
        };
    };
    s.uiInit = [] {
        UISystem::instance().DoInit();
        // The UI plays its clicks and page sounds through the game's audio.
        UIAudioPlayer::SetInterface(std::make_shared<GUIAudioPlayer>());
        SysMsgDlgServices::Install(std::make_unique<AppSysMsgDlgServices>());
        ShopPageServices::Install(std::make_unique<AppShopPageServices>());
    };
    s.audioInit = [] {
        AudioSystem::instance().DoInit();
        // The race sits below the shell and plays its sounds through it.
        RaceAudio::Install(std::make_unique<GameRaceAudio>());
    };
    s.netInit = [] { NetMgr::instance().DoInit(); };
    // The sprite source is set before DoInitialize, so a lookup made while the tables load already
    // goes through the cache.
    s.itemSystemInit = [] {
        // The tables reach sprites through the game's cache.
        DataHooks::SetSpriteSource(&GameConfig::GetSprite);
        ItemSystem::instance().DoInitialize();
    };
    s.archiveInit = [] {
        // The load hands the stored sound settings to the audio; the float tips keep quiet for a new player.
        ArchiveHooks::Current().mSetMusicOn = [](bool on) { AudioSystem::instance().SetMusicOn(on); };
        ArchiveHooks::Current().mSetSoundOn = [](bool on) { AudioSystem::instance().SetSoundOn(on); };
        AppMetaHooks::Install();
        ArchiveHooks::Current().mLiftSoundBlock = [] { AudioSystem::instance().SetBlock(ESoundBlockType::None); };
        // Comes after the hooks are set, because the load calls them. It also relies on audioInit
        // having run earlier in StartUp, as the sound settings go straight to AudioSystem.
        PlayerArchiveMgr::instance().DoInitialize();
        UIFloatTips::SetFirstInGameHook(&ArchiveFirstInGame);
    };
    s.receptionInit = [] { ReceptionMgr::instance().DoInitialize(); };
    s.rpcInit = [] { LogicRpcCollector::instance().DoInitialize(); };
    s.energyInit = [] { LogicEnergy::instance().DoInitialize(); };
    s.vipUpgrade = [] { LogicVIP::instance().UpgradeVipLevel(); };
    s.energyUpdate = [](float dt) { LogicEnergy::instance().DoUpdate(dt); };
    s.kivoGameInit = [] { KivoGame::DoInit(); };
    s.raiseEnterGameCount = [] {
        // Stored only; the next pause or quit writes the store out.
        if (KivoGame* game = KivoGame::instance()) game->AddEnterCount();
    };
    // The services go in before Init, so code that Init runs finds the app's own and not whatever
    // was there before.
    s.netCodeInit = [] {
        NetCodeServices::Install(std::make_unique<AppNetCodeServices>());
        NetCodeMgr::Init();
    };
    s.kivoAdsInit = [] {
        // Dereferences the instance without a check, so it may run only once StartUp has set
        // gInstance.
        KivoAds::DoInit(KIVO_ADS_GAME_ID, static_cast<int32_t>(MainObj::instance()->SP_ID), 1600.0f, 740.0f, true);
        GameConfigAdServices::Install(std::make_unique<AppGameConfigAdServices>());
    };
    s.adsInit = [] { AdsMgr::Init(); };
    // The manager comes from adsInit; when there is none, the SDK start is skipped.
    s.adsInitSDK = [] {
        if (AdsMgr* ads = AdsMgr::instance()) ads->InitSDK();
    };
    s.showBootPage = []() -> UIPageCore* {
        // By class name: the boot page belongs to the menu pages, which are built on the shell.
        UIPageCore* page = UISystem::instance().CreateAndGetUIPage(PAGE_FOLDER, BOOT_PAGE_CLASS);
        if (page) page->Show();
        return page;
    };
    s.netUpdate = [](float dt) { NetMgr::instance().DoUpdate(dt); };
    s.sceneUpdate = [](float dt) { SceneMgr::instance().DoUpdate(dt); };
    s.audioUpdate = [](float dt) { AudioSystem::instance().DoUpdate(dt); };
    s.uiUpdate = [](float dt) { UISystem::Update(dt); };
    s.raceUpdate = [](float dt) { LogicGame::instance().DoUpdate(dt); };
    s.gatherUserDataUpdate = [](float dt) { LogicGatherUserData::instance().DoUpdate(dt); };
    s.cameraLateUpdate = [](float dt) { CameraMgr::instance().DoLateUpdate(dt); };
    s.showExitDialog = [] { LogicMainMenu::instance().ShowExitDialog(); };
    s.menuReturn = [] { LogicMainMenu::instance().Return(); };
    s.saveStore = [] { SimpleLSManager::instance().Save(); };
    s.netShutdown = [] { engine::NetWorker::Instance().Stop(); };
    s.currentState = [] { return GameStateMgr::instance().GetTopActiveGameState(); };
    // The existence check keeps shutdown from creating a network manager just to destroy it.
    s.netDestroy = [] {
        if (NetMgr::isInstanceExist()) NetMgr::instance().DoDestroy();
    };
    s.firstInGame = &ArchiveFirstInGame;
    return s;
}

// Passing none clears the table, and the next Svc call fills in the defaults again.
void MainObj::SetServices(std::optional<Services> services) { gServices = std::move(services); }

// Simplified and traditional Chinese have their own texts; any other system language gets English.
ELangType MainObj::LanguageOf(engine::DeviceInfo::Language language) {
    switch (language) {
        case engine::DeviceInfo::Language::ChineseSimplified: return ELangType::CHS;
        case engine::DeviceInfo::Language::ChineseTraditional: return ELangType::ZHT;
        default: return ELangType::ENG;
    }
}

// Decides from its arguments alone. The blocking conditions come first: with doNotEscape set, the
// key does nothing even when there is no state. Otherwise a press with no state gives ExitDialog,
// one in GSRace or GSEndlessMode gives None, and one in another state gives Return.
MainObj::BackAction MainObj::DecideBack(bool keyDown, bool doNotEscape, bool firstInGame, const GSBase* current) {
    if (!keyDown || doNotEscape || firstInGame) return BackAction::None;
    if (!current) return BackAction::ExitDialog;
    // A race handles pausing through its own pages.
    if (current->name() == GSRace::STATE_NAME || current->name() == GSEndlessMode::STATE_NAME) return BackAction::None;
    return BackAction::Return;
}

void MainObj::Awake() { StartUp(); }

void MainObj::StartUp() {
    // Set before any service runs, because the ad start and the escape hook reach this object
    // through instance().
    gInstance = engine::Handle<MainObj>(this);
    // The root is kept, not just this object, because a child would go down with its parent when a
    // scene is unloaded.
    engine::GameObject::KeepAcrossLoads(gameObject()->Root());
    engine::Time::SetRunInBackground(true);
    engine::Time::SetTargetFrameRate(60);
    LANGUAGE = LanguageOf(engine::DeviceInfo::SystemLanguage());
    VERSION_CODE = GameSettings::instance().mVersionCode;
    KIVO_ADS_GAME_ID = AdsSettings::instance().mKivoGameId;
    // Filled before the network services start, so they find the channel, language and version in
    // place.
    NetClientInfo& client = NetClientInfo::instance();
    client.mSpId = static_cast<int32_t>(SP_ID);
    client.mLanguage = static_cast<uint8_t>(LANGUAGE);
    client.mVersionCode = VERSION_CODE;
    const Services& s = Svc();
    // The order carries dependencies: audio is up before the archive hands over its sound
    // settings, the sprite source is set before the item tables load, and kivoGameInit creates the
    // object that raiseEnterGameCount needs, which otherwise counts nothing. Keep these pairs in
    // order when adding a step.
    Call(s.gameConfigInit);
    Call(s.textInit, LANGUAGE);
    Call(s.sysParamInit);
    Call(s.sceneMgrInit);
    Call(s.gameStateMgrInit);
    Call(s.uiInit);
    Call(s.audioInit);
    Call(s.netInit);
    Call(s.itemSystemInit);
    Call(s.archiveInit);
    Call(s.receptionInit);
    Call(s.rpcInit);
    Call(s.energyInit);
    Call(s.kivoGameInit);
    Call(s.raiseEnterGameCount);
    Call(s.netCodeInit);
    Call(s.kivoAdsInit);
    Call(s.adsInit);
    // Returns at once; the SDK start follows after ADS_SDK_DELAY seconds, outside the start-up
    // work.
    StartRoutine(CorDelayInitAdsSDK());
}

engine::Routine MainObj::CorDelayInitAdsSDK() {
    co_await engine::WaitForSeconds{ADS_SDK_DELAY};
    // Svc is asked again after the wait, not held across it, so services replaced in the meantime
    // are the ones used.
    Call(Svc().adsInitSDK);
}

engine::Routine MainObj::PrefetchMainMenuLoadingArt() {
    // A second in, so the boot page's first frames come as soon as they can.
    co_await engine::WaitForSeconds{1.0f};
    // With a scripted mission the art is not prefetched.
    if (!ScriptedRace::Mission()) UIPLoading::PrefetchSceneArt(SceneMgr::FALLBACK_SCENE_NAME);
}

void MainObj::Start() {
    Call(Svc().vipUpgrade);
    // Checked by hand because the returned page is needed. Without this service neither the page
    // nor the prefetch starts. The page is held by handle, so it reads as none once deleted.
    if (Svc().showBootPage) {
        mUIPBootPage = engine::Handle<UIPageCore>(Svc().showBootPage());
        StartRoutine(PrefetchMainMenuLoadingArt());
    }
}

void MainObj::Update() {
    float deltaTime = engine::Time::DeltaTime();
    float unscaled = engine::Time::UnscaledDeltaTime();
    SysUpdate(deltaTime, unscaled);
    // Scaled, so a paused race stands still; energy follows the wall clock whatever the time scale.
    Call(Svc().energyUpdate, deltaTime);
    Call(Svc().raceUpdate, deltaTime);
    Call(Svc().gatherUserDataUpdate, deltaTime);
    // Last, so the decision sees the game state as this frame's updates left it.
    BackKey();
}

// Takes scaled time like the race, so the camera stands still together with a paused race.
void MainObj::LateUpdate() { Call(Svc().cameraLateUpdate, engine::Time::DeltaTime()); }

// At time scale 0 and a frame of 0.016 seconds, network, audio and UI receive 0.016 while the
// scene manager receives 0.
void MainObj::SysUpdate(float deltaTime, float unscaledDeltime) {
    const Services& s = Svc();
    Call(s.netUpdate, unscaledDeltime);
    Call(s.sceneUpdate, deltaTime);
    Call(s.audioUpdate, unscaledDeltime);
    // Unscaled, so pages keep animating while a race is paused.
    Call(s.uiUpdate, unscaledDeltime);
}

void MainObj::BackKey() {
    const Services& s = Svc();
    // Without a currentState service the state is null, so a back press leads to the exit dialog;
    // without firstInGame the player counts as not new.
    GSBase* current = s.currentState ? s.currentState() : nullptr;
    bool firstInGame = s.firstInGame && s.firstInGame();
    switch (DecideBack(engine::Input::BackPressed(), mDoNotEscape, firstInGame, current)) {
        case BackAction::ExitDialog: Call(s.showExitDialog); break;
        case BackAction::Return: Call(s.menuReturn); break;
        case BackAction::None: break;
    }
}

engine::Routine MainObj::HandleDestroy() {
    // Lets the running frame finish with the network manager still in place before it is
    // destroyed.
    co_await engine::WaitForEndOfFrame{};
    Call(Svc().netDestroy);
}

void MainObj::OnApplicationPause(bool paused) {
    // Only going into pause saves; coming back does nothing. This is where the counters set
    // through KivoGame get written out.
    if (paused) Call(Svc().saveStore);
}

void MainObj::OnApplicationQuit() {
    // Saved first, so trouble in the network teardown cannot cost stored values. The manager is
    // then destroyed before the worker beneath it stops.
    Call(Svc().saveStore);
    Call(Svc().netDestroy);
    Call(Svc().netShutdown);
}

void MainObj::OnDestroy() {
    // A newer MainObj takes over the handle in its StartUp. If B has replaced A, destroying A must
    // leave the handle to B alone.
    if (gInstance.Get() == this) gInstance.Reset();
}
