/*
 * Builds the 3D scenery behind the main menu, moves between the menu screens and handles leaving
 * the game. DoInit makes the camera and then the driver, vehicle and pet from the player's
 * archive; DoDestroy removes as much of it as the next state requires. Handles and two init flags
 * record what stands, and ForgetUnloadedScenery brings the flags back in line after a scene load.
 * Return sends a back request to the handler of the top state, which on the main menu leads to the
 * gift page or the quit question.
 */
#include "app/menu/LogicMainMenu.h"

#include "app/MainObj.h"
#include "app/menu/LogicMissionChoose.h"
#include "app/menu/MenuJump.h"
#include "app/rpc/LogicRpcInvoker.h"
#include "app/state/GSCharacterChoose.h"
#include "app/state/GSEndlessChoose.h"
#include "app/state/GSGunChoose.h"
#include "app/state/GSMainMenu.h"
#include "app/state/GSMissionChoose.h"
#include "app/state/GSPet.h"
#include "app/state/GSSkill.h"
#include "app/state/GameStateMgr.h"
#include "data/ItemSystem.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "data/config/CharacterCfg.h"
#include "data/config/GunCfg.h"
#include "data/config/PetCfg.h"
#include "data/config/SysParamMgr.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Animation.h"
#include "engine/render/Camera.h"
#include "engine/resources/Instantiate.h"
#include "foundation/RandomHelper.h"
#include "foundation/Singleton.h"
#include "meta/LogicGiftSystem.h"
#include "meta/LogicSwitch.h"
#include "meta/MetaHooks.h"
#include "meta/ReceptionMgr.h"
#include "net/NetMgr.h"
#include "ui/ESysMsgDlgBtn.h"
#include "ui/UISystem.h"

namespace {

constexpr const char* GUN_HOLDER_PATH =
    "Vorn/playermode/Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/Bip01 Spine2/Bip01 Neck/Bip01 R Clavicle/"
    "Bip01 R UpperArm/Bip01 R Forearm/Bip01 R Hand/GunHolder";
/// Where the pet stands beside the driver.
const engine::Vector3 PET_OFFSET{-1.56f, 0.95f, 0.47f};
// Where the driver stands beside a shown vehicle, from the turntable: to the vehicle's right as the menu camera
// sees it, clear of its body and of the screen's button columns, turned to face the camera.
const engine::Vector3 DRIVER_BESIDE_VEHICLE{3.6f, 0.0f, 0.4f};
constexpr float DRIVER_BESIDE_YAW = 200.0f;

// The animation is looked for on the model's first child, not on its root. A missing model, child
// or component gives null, and the default animator then plays nothing.
engine::Animation* FirstChildAnimation(engine::GameObject* model) {
    engine::GameObject* child = model ? model->Child(0) : nullptr;
    return child ? child->GetComponent<engine::Animation>() : nullptr;
}

LogicMainMenu::Animator DefaultAnimator() {
    LogicMainMenu::Animator a;
    a.playQueue = [](engine::GameObject* model, const std::string& clip1, const std::string& clip2) {
        engine::Animation* animation = FirstChildAnimation(model);
        MainObj* main = MainObj::instance();
        // The queue is run by MainObj, so without it no clip is started.
        if (animation && main) main->AnimationPlayQueue(animation, clip1, clip2);
    };
    a.playLoop = [](engine::GameObject* model, const std::string& clip) {
        engine::Animation* animation = FirstChildAnimation(model);
        std::shared_ptr<const engine::AnimationClip> found = animation ? animation->GetClip(clip) : nullptr;
        if (!found) return;
        // The found clip is const and shared, so the wrap mode is changed on a copy and other
        // holders of the clip keep theirs.
        auto looped = std::make_shared<engine::AnimationClip>(*found);
        looped->wrapMode = engine::AnimationClip::WrapMode::Loop;
        animation->AddClip(looped);
        animation->Play(clip);
    };
    return a;
}

// An empty value means that the default animator is in use.
std::optional<LogicMainMenu::Animator>& InstalledAnimator() {
    static std::optional<LogicMainMenu::Animator> animator;
    return animator;
}

PlayerArchiveInfo* Archive() {
    return PlayerArchiveMgr::isInstanceExist() ? PlayerArchiveMgr::instance().pPlayerArchiveInfo() : nullptr;
}

// The handle is reset in any case, so it ends up empty even when the object had already gone.
void Destroy(engine::Handle<engine::GameObject>& object) {
    if (engine::GameObject* go = object.Get()) engine::GameObject::Destroy(go);
    object.Reset();
}

}  // namespace

LogicMainMenu& LogicMainMenu::instance() { return Singleton<LogicMainMenu>::Instance(); }

bool LogicMainMenu::isInstanceExist() { return Singleton<LogicMainMenu>::IsLoadInstance(); }

void LogicMainMenu::SetAnimator(std::optional<Animator> animator) { InstalledAnimator() = std::move(animator); }

// Passing an empty optional to SetAnimator brings the defaults back. The reference may point into
// the installed animator, so it should not be kept across a SetAnimator call.
const LogicMainMenu::Animator& LogicMainMenu::pAnimator() {
    static const Animator defaults = DefaultAnimator();
    return InstalledAnimator() ? *InstalledAnimator() : defaults;
}

LogicMainMenu::LogicMainMenu() {
    if (MainObj* main = MainObj::instance()) mLanguageType = main->LANGUAGE;
}

void LogicMainMenu::ForgetUnloadedScenery() {
    // A scene load takes the scenery with it; what is gone is built again.
    if (mIsInited_Camera && !mUIMainCamera.Get()) mIsInited_Camera = false;
    // Both have to be gone. A player without a vehicle never had mMainCarObj set, so an empty
    // vehicle handle alone does not show that the scenery was unloaded.
    if (mIsInited_CharacterAndGun && !mCharacterObj_noCraft.Get() && !mMainCarObj.Get())
        mIsInited_CharacterAndGun = false;
}

// Either sign is enough: a live driver keeps DoInit from building a second one even if the flag is
// not set.
bool LogicMainMenu::HasModels() const { return mIsInited_CharacterAndGun || mCharacterObj_noCraft.Get(); }

// Can be called repeatedly, as a standing camera is kept. If instantiating gave no object,
// ForgetUnloadedScenery clears the flag on the next call and the camera is tried again.
void LogicMainMenu::DoInitCamera() {
    ForgetUnloadedScenery();
    if (mIsInited_Camera) return;
    mUIMainCamera = engine::Handle<engine::GameObject>(engine::Instantiate(MENU_CAMERA_PATH));
    // Works on the handle stored just above, so it has to come after it.
    SetUIMainCameraPos(MAIN_MENU_VIEW);
    mIsInited_Camera = true;
}

// The network registration and the camera come before the model check, so they are handled even
// when the models already stand.
void LogicMainMenu::DoInit() {
    NetMgr::instance().RegINotifyNetEvent(this);
    DoInitCamera();
    if (HasModels()) return;
    PlayerArchiveInfo* info = Archive();
    ItemInfoPtr character = info ? ItemSystem::instance().GetItemInfo(info->pCurCharacterId()) : nullptr;
    // Returns with the init flag still false, so a later call tries again once the archive names a
    // known driver.
    if (!character || !character->characterCfg) {
        engine::Log::Error("LogicMainMenu: no character configuration for the current driver " +
                           std::to_string(info ? info->pCurCharacterId() : 0) + "; the menu shows no models");
        return;
    }
    engine::GameObject* driver = engine::Instantiate(character->characterCfg->mPrefabPath);
    mCharacterObj_noCraft = engine::Handle<engine::GameObject>(driver);
    engine::GameObject* turntable = engine::GameObject::Find(TURNTABLE_NAME);
    mRotaBase = engine::Handle<engine::Transform>(turntable ? turntable->transform() : nullptr);

    ItemInfoPtr gun = ItemSystem::instance().GetItemInfo(info->pCurGunId());
    if (gun && gun->gunCfg) {
        engine::GameObject* car = engine::Instantiate(gun->gunCfg->mPrefabPath);
        mMainCarObj = engine::Handle<engine::GameObject>(car);
        if (car) {
            if (turntable) car->transform()->SetParent(turntable->transform(), false);
            car->transform()->Rotate(engine::Vector3(0.0f, 45.0f, 0.0f));
            if (auto* animation = car->GetComponentInChildren<engine::Animation>(true)) animation->Stop();
            // The stored driver stands on the turntable, so its body and head would stick up through the roof.
            if (driver) {
                // The driver is placed in world space and not attached to the turntable, so it
                // does not turn with the vehicle. A turntable at (10, 0, 5) puts it at (13.6, 0,
                // 5.4); without a turntable the world origin is the base.
                const engine::Vector3 base = turntable ? turntable->transform()->Position() : engine::Vector3();
                driver->transform()->SetPosition(base + DRIVER_BESIDE_VEHICLE);
                driver->transform()->SetRotation(engine::Quaternion::Euler(0.0f, DRIVER_BESIDE_YAW, 0.0f));
            }
        }
    } else if (driver) {
        // With no vehicle to show, the driver takes the turntable itself and turns with it. Only
        // this branch starts an idle animation.
        if (turntable) driver->transform()->SetParent(turntable->transform(), false);
        PlayRandomCharaAnima();
    }

    ItemInfoPtr pet = ItemSystem::instance().GetItemInfo(info->pCurPetId());
    if (pet && pet->petCfg) {
        engine::GameObject* petObj = engine::Instantiate(pet->petCfg->mPrefabPath);
        mPetObj = engine::Handle<engine::GameObject>(petObj);
        // Must follow the placing of the driver, since it reads the final position. A driver at
        // (3.6, 0, 0.4) puts the pet at (2.04, 0.95, 0.87).
        if (petObj && driver) petObj->transform()->SetPosition(driver->transform()->Position() + PET_OFFSET);
        if (petObj && pet->petCfg->mShowAction != NO_ACTION) pAnimator().playLoop(petObj, pet->petCfg->mShowAction);
    }
    // Set even if a prefab gave no object. When neither driver nor vehicle exists,
    // ForgetUnloadedScenery clears it on the next call.
    mIsInited_CharacterAndGun = true;
    // A live vehicle handle means that gun and its configuration were found above, so they are
    // read only in that case; the pet is treated the same way.
    engine::Log::Info("menu scenery: driver " + character->characterCfg->mPrefabPath +
                      (driver && turntable && driver->Parent() == turntable ? " on " : " beside ") + TURNTABLE_NAME +
                      ", vehicle " + (mMainCarObj.Get() ? gun->gunCfg->mPrefabPath : std::string("none")) + ", pet " +
                      (mPetObj.Get() ? pet->petCfg->mPrefabPath : std::string("none")));
}

// The next state falls into one of three groups: screens that need the models gone but the camera
// kept, screens that keep both, and everything else, which clears the whole scenery.
void LogicMainMenu::DoDestroy(const std::string& stateNext) {
    if (stateNext == GSGunChoose::STATE_NAME || stateNext == GSCharacterChoose::STATE_NAME || stateNext == GSPet::STATE_NAME) {
        // These screens show models of their own; the camera stays.
        if (!HasModels()) return;
        Destroy(mCharacterObj_noCraft);
        Destroy(mMainCarObj);
        Destroy(mPetObj);
        // With the flag cleared, the next DoInit builds the models anew from the archive, so a
        // newly chosen driver, vehicle or pet shows up.
        mIsInited_CharacterAndGun = false;
        return;
    }
    // Camera and models stay for these screens, so DoInit finds them on the way back and builds
    // nothing.
    if (stateNext == GSSkill::STATE_NAME || stateNext == GSMissionChoose::STATE_NAME ||
        stateNext == GSEndlessChoose::STATE_NAME)
        return;
    // Any other state ends the menu scenery. The camera is handled before the model check, because
    // it can stand without models when no driver configuration was found.
    if (mUIMainCamera.Get()) Destroy(mUIMainCamera);
    mIsInited_Camera = false;
    if (!HasModels()) return;
    for (auto* model : {&mCharacterObj_noCraft, &mMainCarObj, &mMainBoatObj, &mCharacterObjInBoat, &mMainCraftObj,
                        &mCharacterObjInCraft, &mPetObj})
        Destroy(*model);
    mIsInited_CharacterAndGun = false;
}

// Copies position and rotation from a scene object found by name. Without a camera or a marker
// nothing changes, the field of view included.
void LogicMainMenu::SetUIMainCameraPos(const std::string& uiMainPos) {
    engine::GameObject* camera = mUIMainCamera.Get();
    engine::GameObject* marker = camera ? engine::GameObject::Find(uiMainPos) : nullptr;
    if (!marker) return;
    camera->transform()->SetPosition(marker->transform()->Position());
    camera->transform()->SetRotation(marker->transform()->Rotation());
    // The field of view is set on each move, so leaving the character view also restores the
    // default.
    if (auto* lens = camera->GetComponent<engine::Camera>())
        lens->fieldOfView = uiMainPos == CHARA_VIEW ? CHARA_VIEW_FOV : DEFAULT_FOV;
}

// The jumps below differ only in their target state and share this sequence, so a change to the
// hand-over applies to all of them.
void LogicMainMenu::AnimationJumpTo(const char* stateName) {
    MenuJump::SetDoNotEscape(true);
    MenuJump::HideVisible({"UIPMainBottom", "UIPMainTop", "UIPMainShortcut"});
    MenuJump::ChangeStateAfterBlock(stateName);
}

void LogicMainMenu::AnimationJumpToCharacterChoose() { AnimationJumpTo(GSCharacterChoose::STATE_NAME); }
void LogicMainMenu::AnimationJumpToGunChoose() { AnimationJumpTo(GSGunChoose::STATE_NAME); }
void LogicMainMenu::AnimationJumpToPet() { AnimationJumpTo(GSPet::STATE_NAME); }
void LogicMainMenu::AnimationJumpToSkill() { AnimationJumpTo(GSSkill::STATE_NAME); }
void LogicMainMenu::AnimationJumpToEndlessChoose() { AnimationJumpTo(GSEndlessChoose::STATE_NAME); }
void LogicMainMenu::AnimationJumpToMissionChoose() { AnimationJumpTo(GSMissionChoose::STATE_NAME); }

// Picks the handler by the name of the top active state. A state not listed here ignores the
// request, and so does an empty state stack.
void LogicMainMenu::Return() {
    GSBase* current = GameStateMgr::instance().GetTopActiveGameState();
    if (!current) return;
    const std::string& name = current->name();
    MetaHooks& hooks = MetaHooks::Current();
    if (name == GSPet::STATE_NAME) hooks.mLogicPetReturn();
    else if (name == GSEndlessChoose::STATE_NAME) hooks.mLogicEndlessReturn();
    else if (name == GSCharacterChoose::STATE_NAME) hooks.mLogicCharacterChooseReturn();
    else if (name == GSGunChoose::STATE_NAME) hooks.mLogicGunChooseReturn();
    else if (name == GSMissionChoose::STATE_NAME) LogicMissionChoose::instance().Return();
    else if (name == GSMainMenu::STATE_NAME) ShowExitDialog();
    else if (name == GSSkill::STATE_NAME) hooks.mLogicSkillAnimationJumpToMainMenu();
}

// The first request with a gift configured shows the gift page instead of the quit question, and
// the next request gets the question. With gift id 0 the flag stays false, so a gift configured
// later can still appear.
void LogicMainMenu::ShowExitDialog() {
    if (!mIsExitPopGift) {
        auto giftId = static_cast<uint32_t>(LogicSwitch::instance().pExitPopGift());
        if (giftId != 0) {
            mIsExitPopGift = true;
            LogicGiftSystem::instance().ShowGiftPageOnMainMenu(static_cast<EGiftID>(giftId));
            return;
        }
    }
    // A quit question that is already open is not asked a second time.
    if (!mIsOpenAskExitDlg) ReceptionMgr::instance().ShowQuitGameTipsPage();
}

// Ignored while the question is open, because OnSysMsgDlg then decides. A nonzero quit branch
// hands the exit to the RPC invoker; 0 quits directly.
void LogicMainMenu::CallExitProcess() {
    if (mIsOpenAskExitDlg) return;
    if (SysParamMgr::instance().pQuitGameBranch() != 0) LogicRpcInvoker::instance().RequestExitApplication();
    else engine::Application::RequestQuit();
}

// The tip needs a matching pair: the pet's mCpId must equal the current driver's id, so a pet with
// mCpId 7 matches driver 7 and no other.
void LogicMainMenu::IfBestCpShowTips() {
    PlayerArchiveInfo* info = Archive();
    if (!info) return;
    ItemInfoPtr character = ItemSystem::instance().GetItemInfo(info->pCurCharacterId());
    ItemInfoPtr pet = ItemSystem::instance().GetItemInfo(info->pCurPetId());
    if (!character || !pet || !pet->petCfg || pet->petCfg->mCpId != info->pCurCharacterId()) return;
    // The hook draws on this page, so nothing is shown while the page is absent.
    if (!UISystem::instance().GetUIPage("UIPMainBottom")) return;
    MetaHooks::Current().mUIPMainBottomShowBestCp(pet->mIconPath, character->mIconPath);
}

// The hooks refresh parts of UIPMainTop, so they are called only when that page exists.
void LogicMainMenu::RefreshCoinDiamond_Num() {
    if (!UISystem::instance().GetUIPage("UIPMainTop")) return;
    MetaHooks& hooks = MetaHooks::Current();
    hooks.mUIPMainTopRefreshUI_Coin();
    hooks.mUIPMainTopRefreshUI_Diamond();
    hooks.mUIPMainTopRefreshUI_HpVialCnt();
}

void LogicMainMenu::RefreshEnerg_Num() {
    if (UISystem::instance().GetUIPage("UIPMainTop")) MetaHooks::Current().mUIPMainTopRefreshUI_Energy();
}

void LogicMainMenu::PlayRandomCharaAnima() {
    engine::GameObject* driver = mCharacterObj_noCraft.Get();
    if (!driver) return;
    // Variants "idle2" to "idle4".
    std::string variant = "idle" + std::to_string(KivoUtility::RandomHelper::NextInt(2, 5));
    // A draw of 3 gives "idle3" followed by "idle", so the plain clip comes after the variant.
    pAnimator().playQueue(driver, variant, "idle");
}

// Type 1 is the holder at the path itself. Type 2 appends "2" to its last element, giving
// "GunHolder2" under the same hand. Any other type gives null.
engine::GameObject* LogicMainMenu::GetGunHolder(engine::GameObject* charaObj, uint32_t holderType) {
    if (!charaObj) return nullptr;
    if (holderType == 1) return charaObj->FindChild(GUN_HOLDER_PATH);
    if (holderType == 2) return charaObj->FindChild(std::string(GUN_HOLDER_PATH) + "2");
    return nullptr;
}

engine::GameObject* LogicMainMenu::GetGunCenter(engine::GameObject* gunObj) {
    return gunObj ? gunObj->FindChild("cc") : nullptr;
}

// The network callbacks from here to OnDiscon write debug lines at most; OnRecv leaves each
// message alone.
void LogicMainMenu::OnConnect(uint32_t connId, bool success) {
    engine::Log::Debug("id=" + std::to_string(connId) + " connect=" + (success ? "True" : "False"));
}

void LogicMainMenu::OnSend(uint32_t connId, uint32_t, int32_t size) {
    engine::Log::Debug("id=" + std::to_string(connId) + " send datasize=" + std::to_string(size));
}

void LogicMainMenu::OnRecv(uint32_t, std::shared_ptr<NetMessage>, std::shared_ptr<PacketHead>) {}

void LogicMainMenu::OnDiscon(uint32_t connId, const std::string& reason) {
    engine::Log::Debug("id=" + std::to_string(connId) + " discon reason=" + reason);
}

// Any button clears the open flag, so a later exit request can ask again. OK quits directly,
// without looking at the quit branch that CallExitProcess uses.
bool LogicMainMenu::OnSysMsgDlg(UIPageCore*, int32_t, int32_t btnID, const std::any&) {
    mIsOpenAskExitDlg = false;
    if (btnID == ESysMsgDlgBtn::OK) engine::Application::RequestQuit();
    return true;
}
