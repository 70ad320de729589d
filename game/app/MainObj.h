#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>

#include "app/ESPID.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/device/DeviceInfo.h"
#include "engine/render/Animation.h"
#include "foundation/ELangType.h"
#include "ui/UIPageCore.h"

class GSBase;

/// The boot component of the game: brings every manager up in a fixed order when created, shows the
/// boot page on its first frame, pumps the plain-class managers every frame, turns the Back key into
/// menu navigation and saves the local store on pause and quit. Kept across every scene load.
class MainObj : public engine::Component {
public:
    /// What the Back key does, decided by its guards.
    enum class BackAction { None, ExitDialog, Return };

    /// The managers the main object drives, one call each; tests replace them with recorders.
    struct Services {
        std::function<void()> gameConfigInit;
        std::function<void(ELangType)> textInit;
        std::function<void()> sysParamInit;
        std::function<void()> sceneMgrInit;
        std::function<void()> gameStateMgrInit;
        std::function<void()> uiInit;
        std::function<void()> audioInit;
        std::function<void()> netInit;
        /// Load the configuration tables into the item registry.
        std::function<void()> itemSystemInit;
        /// Load the player's save archive.
        std::function<void()> archiveInit;
        /// Start the comeback-reward clock.
        std::function<void()> receptionInit;
        std::function<void()> rpcInit;
        /// The energy regained while the game was closed.
        std::function<void()> energyInit;
        std::function<void()> kivoGameInit;
        /// Raise the enter-game counter by one and store it.
        std::function<void()> raiseEnterGameCount;
        /// Create the start-up exchange with the servers (NetCodeMgr::Init), which runs on its own.
        std::function<void()> netCodeInit;
        /// Create the own cross-promotion ad client with its window (KivoAds::DoInit).
        std::function<void()> kivoAdsInit;
        /// Create the ad glue (AdsMgr::Init).
        std::function<void()> adsInit;
        /// Start the ad networks (AdsMgr::InitSDK), 2 s of scaled time after start-up.
        std::function<void()> adsInitSDK;
        /// Raise the VIP grade to what the stored purchase total reaches (first frame, before the boot page).
        std::function<void()> vipUpgrade;
        /// Create and show the boot page; none when it cannot be made.
        std::function<UIPageCore*()> showBootPage;
        std::function<void(float)> netUpdate;
        std::function<void(float)> sceneUpdate;
        std::function<void(float)> audioUpdate;
        std::function<void(float)> uiUpdate;
        /// The energy tick, on scaled time.
        std::function<void(float)> energyUpdate;
        /// The race logic's frame, scaled time, after the system pump, in every state.
        std::function<void(float)> raceUpdate;
        /// The user-data gathering's frame (LogicGatherUserData::DoUpdate), which creates it on the first frame.
        std::function<void(float)> gatherUserDataUpdate;
        /// The race camera's step, scaled time, once every object has updated.
        std::function<void(float)> cameraLateUpdate;
        std::function<void()> showExitDialog;
        std::function<void()> menuReturn;
        std::function<void()> saveStore;
        /// Stop and join the network worker (quit path, after netDestroy).
        std::function<void()> netShutdown;
        /// The current game state.
        std::function<GSBase*()> currentState;
        /// Close every socket (NetMgr::DoDestroy), for HandleDestroy.
        std::function<void()> netDestroy;
        /// The archive's first-in-game flag: the first race with its teaching is still to come.
        std::function<bool()> firstInGame;
    };

    static constexpr int MAX_WIDTH = 1200;
    static constexpr const char* BOOT_PAGE_CLASS = "UIPBoot";
    static constexpr const char* PAGE_FOLDER = "QyxUI/Page/";
    /// Scaled seconds from start-up to starting the ad networks.
    static constexpr float ADS_SDK_DELAY = 2.0f;

    /// The live main object, or null before one was created.
    static MainObj* instance();
    /// The real managers.
    static Services DefaultServices();
    /// Use these managers from now on (tests); an empty set goes back to the real ones.
    static void SetServices(std::optional<Services> services);
    /// The text language of a system language.
    static ELangType LanguageOf(engine::DeviceInfo::Language language);
    /// The Back key's guards in order: the key, the do-not-escape flag, then the current state.
    static BackAction DecideBack(bool keyDown, bool doNotEscape, bool firstInGame, const GSBase* current);

    /// The system part of the frame pump: network, scene, audio and UI.
    void SysUpdate(float deltaTime, float unscaledDeltime);
    ELangType GetCurrentLang() const { return LANGUAGE; }
    bool pDoNotEscape() const { return mDoNotEscape; }
    void pDoNotEscape(bool value) { mDoNotEscape = value; }
    UIPageCore* pBootPage() const { return mUIPBootPage.Get(); }
    /// Wait for the end of the current frame, then tear the network down. Nothing starts it.
    engine::Routine HandleDestroy();

    // Timed calls and animation helpers; every job runs on the main object, so it outlives scenes.
    using CountDownCallBack = std::function<void(const std::any&)>;
    using NextFrameCallBack = std::function<void(const std::any&)>;
    /// Call callback with param after seconds of scaled time.
    void InvokeCountDown(float seconds, CountDownCallBack callback, std::any param);
    /// Call callback with param at the frames-th end of frame (the current frame's end is the first).
    void InvokeNextFrame(NextFrameCallBack callback, int frames, std::any param);
    /// Cross-fade to clip1Name, then after its length to clip2Name.
    void AnimationPlayQueue(engine::Animation* anima, const std::string& clip1Name, const std::string& clip2Name);
    /// A routine that plays clipName on real time; the caller starts it on its own component.
    static engine::Routine AnimationPlayIgnoreTimeScale(engine::Animation* animation, std::string clipName,
                                                        std::function<void()> onComplete);
    /// Shrink away and destroy one model, then grow the other in, in t seconds in all.
    void HideAndShowAnim(engine::Transform* hideTran, engine::Transform* showTran, float t);

    ELangType LANGUAGE = ELangType::CHS;
    ESPID SP_ID = ESPID::GOOGLE_PLAY;
    /// The version name of this build (`kivoracer --version` prints it too).
    static constexpr const char* kGameVersion = "1.0.1";
    std::string GAME_VERSION = kGameVersion;
    int32_t VERSION_CODE = 1;
    bool DEBUG_MODE = false;
    /// The game's id at the own ad service.
    static int32_t KIVO_ADS_GAME_ID;
    bool mDoNotEscape = false;

protected:
    /// Nothing sets it and nothing reads it.
    bool isInitialized() const { return mIsInitialized; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    void StartUp();
    void BackKey();
    engine::Routine CorDelayInitAdsSDK();
    /// During the boot page's wait: decode the main menu's loading art ahead of the switch to it.
    engine::Routine PrefetchMainMenuLoadingArt();
    engine::Routine StartCountDown(float seconds, CountDownCallBack callback, std::any param);
    engine::Routine CallBackNextFrame(NextFrameCallBack callback, int frames, std::any param);
    engine::Routine AnimationPlayQueueI(engine::Handle<engine::Animation> anima, std::string clip1Name,
                                        std::string clip2Name);
    engine::Routine HideAndShow(engine::Handle<engine::Transform> hideTran, engine::Handle<engine::Transform> showTran,
                                float phaseTime);

    bool mIsInitialized = false;
    engine::Handle<UIPageCore> mUIPBootPage;
};
