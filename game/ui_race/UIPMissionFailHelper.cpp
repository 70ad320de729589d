/*
 * Sends the player from the result of a race to another game state, or just closes. The click
 * handler picks the state's name, GoTo hides the pages and starts two timed blocks in a row, and
 * the callback of the second destroys the race and changes the state. The name travels inside a
 * std::any, so it has to stay a std::string from GoTo to that callback.
 */
#include "ui_race/UIPMissionFailHelper.h"

#include "app/state/GameStateMgr.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "race/LogicGame.h"
#include "ui/EventClickListener.h"
#include "ui/UIBlockOP.h"
#include "ui/UIFloatTips.h"
#include "ui/UIPageRegistry.h"
#include "ui/UISystem.h"
#include "ui_race/UIPFinishMission.h"
#include "ui_race/UIPRaceMenu.h"

KIVO_REGISTER_PAGE(UIPMissionFailHelper);

void UIPMissionFailHelper::OnCreateChild() {
    auto object = [this](const char* path) {
        engine::RectTransform* rt = GetChildCtrl(path);
        return engine::Handle<engine::GameObject>(rt ? rt->gameObject() : nullptr);
    };
    mBtn_back = object("Img_Bg/Btn_Close");
    mBtn1 = object("Img_Bg/Btn1");
    mBtn2 = object("Img_Bg/Btn2");
    mBtn3 = object("Img_Bg/Btn3");
    for (engine::GameObject* go : {mBtn_back.Get(), mBtn1.Get(), mBtn2.Get(), mBtn3.Get()})
        if (auto* listener = EventClickListener::Get(go))
            listener->onPointerClick = [this](engine::PointerEventData& data, engine::GameObject* clicked) {
                UIPointerClick(data, clicked);
            };
}

void UIPMissionFailHelper::UIPointerClick(engine::PointerEventData&, engine::GameObject* clicked) {
    if (!clicked) return;
    if (clicked == mBtn_back.Get()) {
        AnimationHide();
    } else if (clicked == mBtn1.Get()) {
        GoTo("GSGunChoose");
    } else if (clicked == mBtn2.Get()) {
        GoTo("GSCharacterChoose");
    } else if (clicked == mBtn3.Get()) {
        // Mission 10 shows the locked tip and leaves this page open; mission 11 goes on to the
        // skill screen.
        if (PlayerArchiveMgr::instance().GetNearestMissionId() < SKILL_FROM_MISSION) {
            UISystem::pFloatTips().Show_GT("FailMisssionHelper.TipsLock");
            return;
        }
        GoTo("GSSkill");
    }
}

void UIPMissionFailHelper::GoTo(const std::string& state) {
    if (auto* hud = UISystem::instance().GetUIPage<UIPRaceMenu>()) hud->Hide();
    Hide();
    if (auto* result = UISystem::instance().GetUIPage<UIPFinishMission>()) result->AnimationHide();
    // The name is captured by value because the caller's string is gone when the block ends. The
    // second block starts only then, so the state changes about 1.0 + 0.3 = 1.3 s after the click.
    UISystem::pUIBlockOP().Begin(LEAVE_BLOCK_SECONDS, [state](const std::any&) {
        UISystem::pUIBlockOP().Begin(STATE_BLOCK_SECONDS, &UIPMissionFailHelper::OnBlockOPFinishToState, state);
    });
}

void UIPMissionFailHelper::OnBlockOPFinishToState(const std::any& userData) {
    // The pointer form of any_cast gives null for another type instead of throwing.
    const std::string* state = std::any_cast<std::string>(&userData);
    if (!state) return;
    LogicGame::instance().DoDestroy();
    GameStateMgr::instance().ChangeToGameState(*state, "UIMainScene");
}
