/*
 * Shows the title page and leaves it for the main menu or a pending scripted race. Two timers
 * start together in OnShow: the short one hooks up the taps, the long one permits entering. A tap
 * and the long timer each set a flag and check the other's, so whichever comes last calls
 * EnterGame.
 */
#include "ui_menu/UIPBoot.h"

#include "app/ScriptedRace.h"
#include "app/state/GameStateMgr.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "engine/core/Log.h"
#include "ui/EventClickListener.h"
#include "ui/PlaySound.h"
#include "ui/UIBlockOP.h"
#include "ui/UIPageRegistry.h"
#include "ui/UISystem.h"

KIVO_REGISTER_PAGE(UIPBoot);

void UIPBoot::OnCreateChild() {
    if (engine::RectTransform* bg = GetChildCtrl("Image_BG")) mBgImage = engine::Handle<engine::GameObject>(bg->gameObject());
    if (engine::RectTransform* btn = GetChildCtrl("Btn_Tap")) {
        mBtnTap = engine::Handle<engine::GameObject>(btn->gameObject());
        // Hidden until taps are hooked, so the button is not on show while it cannot respond.
        btn->gameObject()->SetActive(false);
    }
}

void UIPBoot::OnShow() {
    UIPageCore::OnShow();
    engine::Log::Info("boot page shown");
    // The timers hold a handle instead of a bare pointer, so a callback that fires after the page
    // is gone does nothing.
    engine::Handle<UIPBoot> self(this);
    // All input waits for the first half second; the minimum showing time leaves input free.
    UISystem::pUIBlockOP().Begin(CLICK_BLOCK_SECONDS, [self](const std::any&) {
        if (UIPBoot* page = self.Get()) page->OnBlockOPFinish_ToClick();
    });
    UISystem::pUIBlockOP().BeginNoBlock(MIN_SHOW_SECONDS, [self](const std::any&) {
        if (UIPBoot* page = self.Get()) page->OnBlockOPFinish_ToSetCanEnterGame();
    });
}

void UIPBoot::OnBlockOPFinish_ToClick() {
    auto hook = [this](engine::GameObject* go) {
        if (!go) return;
        EventClickListener::Get(go)->onPointerClick = [this](engine::PointerEventData& data, engine::GameObject* clicked) {
            UIPointerClick(data, clicked);
        };
    };
    hook(mBgImage.Get());
    hook(mBtnTap.Get());
    mTapsHooked = true;
    if (engine::GameObject* btn = mBtnTap.Get()) btn->SetActive(true);
}

void UIPBoot::OnBlockOPFinish_ToSetCanEnterGame() {
    mCanEnterGame = true;
    // A tap at 2 seconds was only remembered and enters here at 5; a tap at 7 enters straight from
    // UIPointerClick.
    if (mIsClick) EnterGame();
}

void UIPBoot::UIPointerClick(engine::PointerEventData&, engine::GameObject* clicked) {
    if (!clicked || (clicked != mBgImage.Get() && clicked != mBtnTap.Get())) return;
    // Later taps make no sound.
    for (engine::GameObject* go : {mBgImage.Get(), mBtnTap.Get()}) {
        if (!go) continue;
        for (PlaySound* sound : go->GetComponents<PlaySound>()) engine::GameObject::Destroy(sound);
    }
    // Only the first tap counts; further ones must not enter again.
    if (mIsClick) return;
    mIsClick = true;
    if (mCanEnterGame) EnterGame();
}

void UIPBoot::EnterGame() {
    // Entered once per run, however the taps and the timer fall.
    if (mEntered) return;
    mEntered = true;
    // Hiding leads to OnHide, which deletes the page, so the steps after this use no page members.
    Hide();
    // A game start among the lifetime counters; the setter stores the group and flushes.
    if (PlayerArchiveInfo* info = PlayerArchiveMgr::isInstanceExist() ? PlayerArchiveMgr::instance().pPlayerArchiveInfo() : nullptr)
        info->pEnterGameAccCnt(info->pEnterGameAccCnt() + 1);
    // A scripted run goes straight into its race.
    if (ScriptedRace::EnterPendingRace()) return;
    GameStateMgr::instance().ChangeToGameState(DST_STATE_NAME, DST_SCENE_NAME);
}

void UIPBoot::OnHide() {
    UIPageCore::OnHide();
    UISystem::instance().DeleteUIPage(this);
}
