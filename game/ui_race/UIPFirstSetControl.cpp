/*
 * Lets the player pick one of two steering modes and carries the pick into the race. A click on
 * either option goes to Select, which only moves the frame and remembers the choice. Nothing
 * outside the page changes until Confirm, which passes the mode to the HUD, saves it and then lets
 * the race go on.
 */
#include "ui_race/UIPFirstSetControl.h"

#include "data/archive/PlayerArchiveMgr.h"
#include "race/IRaceMenu.h"
#include "race/LogicGame.h"
#include "ui/EventClickListener.h"
#include "ui/UIPageRegistry.h"
#include "meta/NewbieGuideMgr.h"

KIVO_REGISTER_PAGE(UIPFirstSetControl);

void UIPFirstSetControl::OnCreateChild() {
    auto object = [this](const char* path) {
        engine::RectTransform* rt = GetChildCtrl(path);
        return engine::Handle<engine::GameObject>(rt ? rt->gameObject() : nullptr);
    };
    mBtn_Select = object("Img_Bg/Btn_Close");
    mBtn1 = object("Img_Bg/Btn1");
    mKuang1 = object("Img_Bg/Btn1/Selected");
    mBtn2 = object("Img_Bg/Btn2");
    mKuang2 = object("Img_Bg/Btn2/Selected");
    for (engine::GameObject* go : {mBtn_Select.Get(), mBtn1.Get(), mBtn2.Get()})
        if (go)
            EventClickListener::Get(go)->onPointerClick = [this](engine::PointerEventData& data, engine::GameObject* clicked) {
                UIPointerClick(data, clicked);
            };
    // Comes after the lookups because Select draws through the two frame handles; it also brings
    // frames and flag into agreement from the start.
    Select(true);
}

void UIPFirstSetControl::UIPointerClick(engine::PointerEventData&, engine::GameObject* clicked) {
    if (!clicked) return;
    if (clicked == mBtn1.Get()) Select(true);
    else if (clicked == mBtn2.Get()) Select(false);
    else if (clicked == mBtn_Select.Get()) Confirm();
}

void UIPFirstSetControl::Select(bool gravity) {
    if (engine::GameObject* frame = mKuang1.Get()) frame->SetActive(gravity);
    if (engine::GameObject* frame = mKuang2.Get()) frame->SetActive(!gravity);
    isGravity = gravity;
}

void UIPFirstSetControl::Confirm() {
    AnimationHide();
    // Its float tip stays away: the first race silences them.
    if (std::shared_ptr<IRaceMenu> hud = LogicGame::instance().mUIPage.lock()) hud->ChangeCtrMode(isGravity ? 0 : 1);
    PlayerArchiveMgr& archive = PlayerArchiveMgr::instance();
    if (PlayerArchiveInfo* info = archive.pPlayerArchiveInfo()) {
        // The mode is read back from the race, not taken from isGravity, so this has to follow the
        // HUD's change above.
        info->pCtrlModeVal(LogicGame::GetCtrMode());
        archive.SaveCtrlMode(true);
    }
    // The guide step's end starts the countdown; without a step the countdown starts now, so the first race
    // never stays paused.
    auto afterTalk = [] { LogicGame::instance().After_Talk({}); };
    // The order matters: BeginGuide is called only when no guide is running and the control step
    // is unfinished. If a guide is already running, the first test fails, guided is false and the
    // countdown starts directly.
    bool guided = !NewbieGuideMgr::IsNewbieGuiding() && !NewbieGuideMgr::isBattleCtrlFinish() &&
                  NewbieGuideMgr::BeginGuide(EGuideStep::CTRL, afterTalk);
    if (!guided) afterTalk();
}
