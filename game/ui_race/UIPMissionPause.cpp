/*
 * Runs the pause menu: every click comes through one handler that flips a setting, resumes the
 * race or asks before quitting. Resuming waits for the hide animation, whose callback lifts the
 * pause. The answer to the quit question arrives in OnSysMsgDlg, which settles the archive while
 * the race still exists and starts a short block; the block's callback then destroys the race and
 * changes the state. The marks and switches share the player archive as their source.
 */
#include "ui_race/UIPMissionPause.h"

#include "app/audio/AudioSystem.h"
#include "app/state/GameStateMgr.h"
#include "data/archive/ArchiveStore.h"
#include "data/archive/LocalStorgeConst.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "data/config/MissionCfg.h"
#include "foundation/TextSystem.h"
#include "race/LogicGame.h"
#include "ui/ESysMsgDlg.h"
#include "ui/ESysMsgDlgBtn.h"
#include "ui/EventClickListener.h"
#include "ui/UIBlockOP.h"
#include "ui/UIPSysMsgDlg.h"
#include "ui/UIPageRegistry.h"
#include "ui/UISystem.h"
#include "ui_race/UIPRaceMenu.h"

KIVO_REGISTER_PAGE(UIPMissionPause);
// Continue resumes the race when the hide animation ends.
KIVO_PAGE_HIDES_WITH_ACTION(UIPMissionPause);

namespace {
// Exactly one mark of the pair stays visible. If either is missing, neither is touched, so a lone
// mark keeps the state its layout gave it.
void ShowOne(engine::GameObject* on, engine::GameObject* off, bool first) {
    if (!on || !off) return;
    on->SetActive(first);
    off->SetActive(!first);
}
}  // namespace

void UIPMissionPause::OnCreateChild() {
    auto object = [this](const char* path) {
        engine::RectTransform* rt = GetChildCtrl(path);
        return engine::Handle<engine::GameObject>(rt ? rt->gameObject() : nullptr);
    };
    mBtn_setMus = object("Btn_setMus");
    mIma_MusicOpen = object("Btn_setMus/Audio_open");
    mIma_MusicClose = object("Btn_setMus/Audio_close");
    mBtn_setSound = object("Btn_setSound");
    mIma_SoundOpen = object("Btn_setSound/Audio_open");
    mIma_SoundClose = object("Btn_setSound/Audio_close");
    mBtnFinishMission = object("BtnFinishMission");
    mBtnContinue = object("BtnContinue");
    for (engine::GameObject* go : {mBtn_setMus.Get(), mBtn_setSound.Get(), mBtnFinishMission.Get(), mBtnContinue.Get()})
        if (auto* listener = EventClickListener::Get(go))
            listener->onPointerClick = [this](engine::PointerEventData& data, engine::GameObject* clicked) {
                UIPointerClick(data, clicked);
            };
    InitImage();
}

void UIPMissionPause::OnShow() {
    UIPageCore::OnShow();
    // Read again on each show, since the page outlives a pause and the settings page can change
    // the same values in between.
    InitImage();
}

void UIPMissionPause::InitImage() {
    PlayerArchiveInfo* info = PlayerArchiveMgr::instance().pPlayerArchiveInfo();
    if (!info) return;
    ShowOne(mIma_MusicOpen.Get(), mIma_MusicClose.Get(), info->pIsOpenMusic());
    ShowOne(mIma_SoundOpen.Get(), mIma_SoundClose.Get(), info->pIsOpenSound());
}

void UIPMissionPause::UIPointerClick(engine::PointerEventData&, engine::GameObject* clicked) {
    if (!clicked) return;
    if (clicked == mBtn_setMus.Get()) {
        SwitchSetting(true);
    } else if (clicked == mBtn_setSound.Get()) {
        SwitchSetting(false);
    } else if (clicked == mBtnContinue.Get()) {
        Resume();
    } else if (clicked == mBtnFinishMission.Get()) {
        // MSG_QUIT comes back as msgID in OnSysMsgDlg; the race stays paused while the question is
        // open.
        UIPSysMsgDlg::Show(this, "", TextSystem::instance().pGameText().GetData("Common.GamePauseQuitTip"), MSG_QUIT,
                           ESysMsgDlg::OKCANCEL);
    }
}

void UIPMissionPause::SwitchSetting(bool music) {
    PlayerArchiveInfo* info = PlayerArchiveMgr::instance().pPlayerArchiveInfo();
    // Without an archive nothing changes, not even the audio, so sound and stored setting cannot
    // drift apart here.
    if (!info) return;
    // The new value is worked out once and handed to audio, archive, store and marks alike.
    bool on = !(music ? info->pIsOpenMusic() : info->pIsOpenSound());
    if (music) {
        AudioSystem::instance().SetMusicOn(on);
        info->pIsOpenMusic(on);
    } else {
        AudioSystem::instance().SetSoundOn(on);
        info->pIsOpenSound(on);
    }
    // The same settings as the settings page's, kept at once.
    ArchiveStore::Current().SetBoolean(music ? LocalStorgeConst::IS_OPEN_AUDIO : LocalStorgeConst::IS_OPEN_SOUND, on);
    ArchiveStore::Current().Save();
    if (music) ShowOne(mIma_MusicOpen.Get(), mIma_MusicClose.Get(), on);
    else ShowOne(mIma_SoundOpen.Get(), mIma_SoundClose.Get(), on);
}

void UIPMissionPause::Resume() {
    // The callback holds a handle instead of this, because the page may be gone when the animation
    // ends.
    engine::Handle<UIPMissionPause> self(this);
    AnimationHide([self](UIComponent* component) {
        if (UIPMissionPause* page = self.Get()) page->CallbackAnimationHideFinish(component);
    });
}

void UIPMissionPause::CallbackAnimationHideFinish(UIComponent*) { LogicGame::instance().PauseGame(false); }

// Answers to other messages, and buttons other than OK and CANCEL, change nothing.
bool UIPMissionPause::OnSysMsgDlg(UIPageCore*, int32_t msgID, int32_t btnID, const std::any&) {
    if (msgID != MSG_QUIT) return true;
    if (btnID == ESysMsgDlgBtn::CANCEL) {
        Resume();
    } else if (btnID == ESysMsgDlgBtn::OK) {
        // Hidden without Resume's callback, so this path does not lift the pause while the race
        // still stands; OnBlockOPFinishToMenu does it after DoDestroy.
        AnimationHide();
        engine::Handle<UIPMissionPause> self(this);
        UISystem::pUIBlockOP().Begin(QUIT_BLOCK_SECONDS, [self](const std::any& data) {
            if (UIPMissionPause* page = self.Get()) page->OnBlockOPFinishToMenu(data);
        });
        // The race being quit decides, not the mode of the last result: a quit trial race always gives
        // the player's own gun back.
        LogicGame& game = LogicGame::instance();
        const MissionCfg* mission = game.pCurMissionCfg();
        PlayerArchiveInfo* info = PlayerArchiveMgr::instance().pPlayerArchiveInfo();
        // A null mission counts as not endless, so its play time is still booked. An endless race
        // skips both the gun and the time.
        if (info && !(mission && mission->pIsEndless())) {
            if (game.mIfProbationGun) {
                info->pCurGunId(game.pTrueGunId());
                game.mIfProbationGun = false;
            }
            // The cast drops the fraction: 83.9 adds 83. The time is read here because the race is
            // destroyed when the block ends.
            uint32_t played = static_cast<uint32_t>(game.pGameTimeElapse());
            info->pMissionPlaySecAccCnt(info->pMissionPlaySecAccCnt() + played);
        }
    }
    return true;
}

void UIPMissionPause::OnBlockOPFinishToMenu(const std::any&) {
    Hide();
    if (auto* hud = UISystem::instance().GetUIPage<UIPRaceMenu>()) hud->Hide();
    LogicGame& game = LogicGame::instance();
    // Destroy first, then lift the pause: the other way round the abandoned race could run on, and
    // without the second call the next screen would start paused.
    game.DoDestroy();
    game.PauseGame(false);
    // Read after DoDestroy, so the choice of screen depends on that call keeping the current
    // mission. With no mission the result is GSMissionChoose.
    const MissionCfg* mission = game.pCurMissionCfg();
    GameStateMgr::instance().ChangeToGameState(mission && mission->pIsEndless() ? "GSEndlessChoose" : "GSMissionChoose",
                                               "UIMainScene");
}
