/*
 * Settles a quit question with two buttons. OK does everything within the click: it hides the page
 * and the race menu, destroys the race, lifts the pause and changes the state. Cancel lifts the
 * pause only from the callback of the hide animation, so play does not go on behind a page still
 * closing.
 */
#include "ui_race/UIPQuitTip.h"

#include "app/state/GameStateMgr.h"
#include "data/config/MissionCfg.h"
#include "race/LogicGame.h"
#include "ui/EventClickListener.h"
#include "ui/UIPageRegistry.h"
#include "ui/UISystem.h"
#include "ui_race/UIPRaceMenu.h"

KIVO_REGISTER_PAGE(UIPQuitTip);
KIVO_PAGE_HIDES_WITH_ACTION(UIPQuitTip);

void UIPQuitTip::OnCreateChild() {
    auto object = [this](const char* path) {
        engine::RectTransform* rt = GetChildCtrl(path);
        return engine::Handle<engine::GameObject>(rt ? rt->gameObject() : nullptr);
    };
    mBtnOk = object("BtnOk");
    mBtnCancel = object("BtnCancel");
    for (engine::GameObject* go : {mBtnOk.Get(), mBtnCancel.Get()})
        if (auto* listener = EventClickListener::Get(go))
            listener->onPointerClick = [this](engine::PointerEventData& data, engine::GameObject* clicked) {
                UIPointerClick(data, clicked);
            };
}

void UIPQuitTip::UIPointerClick(engine::PointerEventData&, engine::GameObject* clicked) {
    if (!clicked) return;
    if (clicked == mBtnOk.Get()) {
        Hide();
        if (auto* hud = UISystem::instance().GetUIPage<UIPRaceMenu>()) hud->Hide();
        LogicGame& game = LogicGame::instance();
        // The race is destroyed while still paused, so it cannot run on; the pause is then lifted
        // for the next state.
        game.DoDestroy();
        game.PauseGame(false);
        const MissionCfg* mission = game.pCurMissionCfg();
        // Without a mission the choice falls to GSMissionChoose.
        GameStateMgr::instance().ChangeToGameState(mission && mission->pIsEndless() ? "GSEndlessChoose" : "GSMissionChoose",
                                                   "UIMainScene");
    } else if (clicked == mBtnCancel.Get()) {
        // A handle, not this, goes into the callback, as the page may be gone when the animation
        // ends.
        engine::Handle<UIPQuitTip> self(this);
        AnimationHide([self](UIComponent* component) {
            if (UIPQuitTip* page = self.Get()) page->CallbackAnimationHideFinish(component);
        });
    }
}

void UIPQuitTip::CallbackAnimationHideFinish(UIComponent*) { LogicGame::instance().PauseGame(false); }
