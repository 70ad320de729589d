#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "foundation/ELangType.h"
#include "net/INotifyNetEvent.h"
#include "ui/ISysMsgDlg.h"

/// The logic of the menu scene "UIMainScene": the menu camera and the scenery on the turntable (driver,
/// vehicle, pet), the camera markers of the screens, the animated jumps from the main menu, Back and the
/// return buttons by the current state, the exit flow, and the notice flags and values the menu pages share.
class LogicMainMenu : public INotifyNetEvent, public ISysMsgDlg {
public:
    /// How clips are played on the menu models; tests record them. The defaults play on the animation of
    /// the model's first child, and do nothing where the model has no animation or no such clip.
    struct Animator {
        /// Cross-fade to clip1, then after its length to clip2 (MainObj::AnimationPlayQueue).
        std::function<void(engine::GameObject* model, const std::string& clip1, const std::string& clip2)> playQueue;
        /// Play the clip in a loop.
        std::function<void(engine::GameObject* model, const std::string& clip)> playLoop;
    };

    static constexpr const char* MENU_CAMERA_PATH = "Camera/UIMainCamera";
    static constexpr const char* TURNTABLE_NAME = "CarBase";
    static constexpr const char* MAIN_MENU_VIEW = "MainMenuView";
    static constexpr const char* MISSION_LIST_VIEW = "MissionListView";
    static constexpr const char* CAR_VIEW = "CarView";
    static constexpr const char* CHARA_VIEW = "CharaView";
    /// The menu camera's field of view on "CharaView", and on every other marker.
    static constexpr float CHARA_VIEW_FOV = 9.1f;
    static constexpr float DEFAULT_FOV = 60.0f;
    /// The no-show-animation mark of a pet row.
    static constexpr const char* NO_ACTION = "null";

    static LogicMainMenu& instance();
    static bool isInstanceExist();
    /// The clip players from now on; none restores the defaults.
    static void SetAnimator(std::optional<Animator> animator);
    /// The clip players in force.
    static const Animator& pAnimator();

    LogicMainMenu();

    /// Camera and scenery of the menus, and the net-event listener.
    void DoInit();
    /// The camera alone, once.
    void DoInitCamera();
    /// Tear down what the next state does not need.
    void DoDestroy(const std::string& stateNext);
    /// Put the camera on a marker; nothing without a camera or a marker of that name.
    void SetUIMainCameraPos(const std::string& uiMainPos);

    // The jumps from the main menu.
    void AnimationJumpToCharacterChoose();
    void AnimationJumpToGunChoose();
    void AnimationJumpToPet();
    void AnimationJumpToSkill();
    void AnimationJumpToEndlessChoose();
    void AnimationJumpToMissionChoose();

    /// Back and the return buttons: what the current state does to go back.
    void Return();
    /// The exit gift once per run, else the quit dialog unless it is open.
    void ShowExitDialog();
    /// End the game: through the host when the system parameter "QuitGame" is not 0, else at once;
    /// nothing while the quit dialog is open.
    void CallExitProcess();
    /// The best-pairing hint on the bottom bar when the current pet's partner is the current driver.
    void IfBestCpShowTips();
    /// The top bar's coin, diamond and health-vial counts; nothing without the top bar.
    void RefreshCoinDiamond_Num();
    /// The top bar's energy count; nothing without the top bar.
    void RefreshEnerg_Num();
    /// An idle variant, then "idle", on the driver model.
    void PlayRandomCharaAnima();
    /// The gun holder of a driver model: holder type 1 or 2; none for another type or no model.
    static engine::GameObject* GetGunHolder(engine::GameObject* charaObj, uint32_t holderType);
    /// The child "cc" of a vehicle model, or none.
    static engine::GameObject* GetGunCenter(engine::GameObject* gunObj);
    void AddGestureListener() { mAddedGestureListener = true; }
    void RemoveGestureListener() { mAddedGestureListener = false; }

    // INotifyNetEvent: the events only go to the log.
    void OnConnect(uint32_t connId, bool success) override;
    void OnSend(uint32_t connId, uint32_t sendId, int32_t size) override;
    void OnRecv(uint32_t connId, std::shared_ptr<NetMessage> msg, std::shared_ptr<PacketHead> head) override;
    void OnDiscon(uint32_t connId, const std::string& reason) override;
    /// ISysMsgDlg: clears the quit-dialog flag and quits on OK. No dialog is opened with this listener.
    bool OnSysMsgDlg(UIPageCore* page, int32_t msgID, int32_t btnID, const std::any& userData) override;

    bool pIsInited_Camera() const { return mIsInited_Camera; }
    bool pIsInited_CharacterAndGun() const { return mIsInited_CharacterAndGun; }
    engine::GameObject* pUIMainCamera() const { return mUIMainCamera.Get(); }
    bool pIsOpenAskExitDlg() const { return mIsOpenAskExitDlg; }
    void pIsOpenAskExitDlg(bool value) { mIsOpenAskExitDlg = value; }
    bool pWasPlayWelcomSound() const { return mWasPlayWelcomSound; }
    void pWasPlayWelcomSound(bool value) { mWasPlayWelcomSound = value; }
    engine::GameObject* pCharacterObj_noCraft() const { return mCharacterObj_noCraft.Get(); }
    engine::GameObject* pMainCarObj() const { return mMainCarObj.Get(); }
    engine::GameObject* pPetObj() const { return mPetObj.Get(); }
    engine::Transform* pRotaBase() const { return mRotaBase.Get(); }
    void pRotaBase(engine::Transform* value) { mRotaBase = engine::Handle<engine::Transform>(value); }
    engine::Transform* pHideBase() const { return mHideBase.Get(); }
    bool pIsFinishTask_Tips() const { return mIsFinishTask_Tips; }
    void pIsFinishTask_Tips(bool value) { mIsFinishTask_Tips = value; }
    bool pIsFinishAchievement_Tips() const { return mIsFinishAchievement_Tips; }
    void pIsFinishAchievement_Tips(bool value) { mIsFinishAchievement_Tips = value; }
    bool pIsFinishActivity_Tips() const { return mIsFinishActivity_Tips; }
    void pIsFinishActivity_Tips(bool value) { mIsFinishActivity_Tips = value; }
    uint32_t pFixItemId() const { return mFixItemId; }
    void pFixItemId(uint32_t value) { mFixItemId = value; }
    float mRemainTime() const { return remainTime; }
    void mRemainTime(float value) { remainTime = value; }
    bool ifCanGetOnlineGift() const { return ifcanGetOnlineGift; }
    void ifCanGetOnlineGift(bool value) { ifcanGetOnlineGift = value; }
    ELangType pLanguageType() const { return mLanguageType; }
    /// Whether the gesture listener is on.
    bool pAddedGestureListener() const { return mAddedGestureListener; }

    bool mIsInited_Camera = false;
    bool mIsInited_CharacterAndGun = false;
    engine::Handle<engine::GameObject> mUIMainCamera;
    /// The exit gift was offered in this run.
    bool mIsExitPopGift = false;
    /// The quit dialog is open; its owner sets and clears it.
    bool mIsOpenAskExitDlg = false;
    bool mWasPlayWelcomSound = false;
    bool mAddedGestureListener = false;
    /// The driver model.
    engine::Handle<engine::GameObject> mCharacterObj_noCraft;
    /// The vehicle model.
    engine::Handle<engine::GameObject> mMainCarObj;
    // Boat and craft forms: never created, only destroyed.
    engine::Handle<engine::GameObject> mMainBoatObj;
    engine::Handle<engine::GameObject> mCharacterObjInBoat;
    engine::Handle<engine::GameObject> mMainCraftObj;
    engine::Handle<engine::GameObject> mCharacterObjInCraft;
    engine::Handle<engine::GameObject> mPetObj;
    /// The turntable "CarBase"; pages turn it and hang effects on it.
    engine::Handle<engine::Transform> mRotaBase;
    /// Nothing sets it.
    engine::Handle<engine::Transform> mHideBase;
    // Progress finished during a race, shown on the next menu visit.
    bool mIsFinishTask_Tips = false;
    bool mIsFinishAchievement_Tips = false;
    bool mIsFinishActivity_Tips = false;
    /// The item the next gun or character list opens on; 0 for none.
    uint32_t mFixItemId = 0;
    /// Nothing sets it.
    engine::Handle<engine::GameObject> m_PetShadow;
    /// Seconds until the online gift, shared by the shortcut column and the mission map.
    float remainTime = 0.0f;
    bool ifcanGetOnlineGift = false;
    /// MainObj::LANGUAGE when this was made.
    ELangType mLanguageType = ELangType::CHS;

private:
    void AnimationJumpTo(const char* stateName);
    bool HasModels() const;
    /// Forget objects that went with their scene.
    void ForgetUnloadedScenery();
};
