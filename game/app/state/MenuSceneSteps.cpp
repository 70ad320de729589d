/*
 * Adjusts the menu's camera, scenery, music and pet model as menu states change, judging only by
 * the name of the neighbouring state. The steps after a race do nothing unless the previous state
 * was GSRace. The leaving steps pick a camera view by the next state and leave the camera alone
 * for a name they do not list.
 */
#include "app/state/MenuSceneSteps.h"

#include "app/audio/AudioSystem.h"
#include "app/menu/LogicMainMenu.h"
#include "app/state/GSCharacterChoose.h"
#include "app/state/GSGunChoose.h"
#include "app/state/GSMainMenu.h"
#include "app/state/GSMissionChoose.h"
#include "app/state/GSPet.h"
#include "app/state/GSRace.h"
#include "data/ItemSystem.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "data/config/PetCfg.h"

void MenuSceneSteps::RebuildAfterRace(const std::string& statePrev) {
    if (statePrev != GSRace::STATE_NAME) return;
    LogicMainMenu::instance().DoInit();
    AudioSystem::instance().pBGMusic().Play(GSRace::MENU_MUSIC_AFTER_RACE);
}

void MenuSceneSteps::CameraAfterRace(const std::string& statePrev) {
    if (statePrev != GSRace::STATE_NAME) return;
    LogicMainMenu& menu = LogicMainMenu::instance();
    menu.DoInitCamera();
    engine::GameObject* turntable = engine::GameObject::Find(LogicMainMenu::TURNTABLE_NAME);
    // A turntable missing from the scene is passed on as null.
    menu.pRotaBase(turntable ? turntable->transform() : nullptr);
    AudioSystem::instance().pBGMusic().Play(GSRace::MENU_MUSIC_AFTER_RACE);
}

void MenuSceneSteps::LeaveMapScreen(const std::string& stateNext) {
    LogicMainMenu& menu = LogicMainMenu::instance();
    if (stateNext == GSMainMenu::STATE_NAME) {
        menu.SetUIMainCameraPos(LogicMainMenu::MAIN_MENU_VIEW);
    } else if (stateNext == GSRace::STATE_NAME) {
        // A race needs no new camera view, so only the scenery is taken down; the gear screens
        // below get both steps.
        menu.DoDestroy(stateNext);
    } else if (stateNext == GSGunChoose::STATE_NAME || stateNext == GSCharacterChoose::STATE_NAME ||
               stateNext == GSPet::STATE_NAME) {
        menu.SetUIMainCameraPos(LogicMainMenu::MAIN_MENU_VIEW);
        menu.DoDestroy(stateNext);
    }
    // Runs for every next state, also after DoDestroy, and ends at once if there is no pet object.
    RestorePetModel();
}

void MenuSceneSteps::LeaveGearScreen(const std::string& stateNext) {
    LogicMainMenu& menu = LogicMainMenu::instance();
    if (stateNext == GSMainMenu::STATE_NAME) menu.SetUIMainCameraPos(LogicMainMenu::MAIN_MENU_VIEW);
    else if (stateNext == GSMissionChoose::STATE_NAME) menu.SetUIMainCameraPos(LogicMainMenu::MISSION_LIST_VIEW);
}

void MenuSceneSteps::RestorePetModel() {
    engine::GameObject* pet = LogicMainMenu::instance().pPetObj();
    if (!pet) return;
    pet->SetActive(true);
    // The model is already visible here. Its animation also needs an archive, an item row for the
    // current pet, that row's pet record and an action other than NO_ACTION; if one is lacking, no
    // animation is started.
    PlayerArchiveInfo* info = PlayerArchiveMgr::isInstanceExist() ? PlayerArchiveMgr::instance().pPlayerArchiveInfo() : nullptr;
    ItemInfoPtr row = info ? ItemSystem::instance().GetItemInfo(info->pCurPetId()) : nullptr;
    if (row && row->petCfg && row->petCfg->mShowAction != LogicMainMenu::NO_ACTION)
        LogicMainMenu::pAnimator().playLoop(pet, row->petCfg->mShowAction);
}
