#pragma once

#include <any>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerEventData.h"
#include "ui/ISysMsgDlg.h"
#include "ui/UIPageCore.h"

/// The menu of a paused race: music and sound switches (stored and flushed at once), continue, and quit
/// after a confirmation. Continue and a cancelled quit resume the race when the hide animation ends; a
/// confirmed quit tears the race down and goes back to the choose screen. Kept for the next pause.
class UIPMissionPause : public UIPageCore, public ISysMsgDlg {
public:
    /// The message id of the quit confirmation.
    static constexpr int32_t MSG_QUIT = 0;
    static constexpr float QUIT_BLOCK_SECONDS = 0.3f;

    void UIPointerClick(engine::PointerEventData& eventData, engine::GameObject* clicked);
    bool OnSysMsgDlg(UIPageCore* page, int32_t msgID, int32_t btnID, const std::any& userData) override;
    /// The hide animation ended: resume the race.
    void CallbackAnimationHideFinish(UIComponent* component);
    /// After the quit's block: leave the race for its choose screen.
    void OnBlockOPFinishToMenu(const std::any& userData);

    engine::GameObject* pBtnSetMus() const { return mBtn_setMus.Get(); }
    engine::GameObject* pBtnSetSound() const { return mBtn_setSound.Get(); }
    engine::GameObject* pBtnFinishMission() const { return mBtnFinishMission.Get(); }
    engine::GameObject* pBtnContinue() const { return mBtnContinue.Get(); }
    engine::GameObject* pMusicOpen() const { return mIma_MusicOpen.Get(); }
    engine::GameObject* pMusicClose() const { return mIma_MusicClose.Get(); }
    engine::GameObject* pSoundOpen() const { return mIma_SoundOpen.Get(); }
    engine::GameObject* pSoundClose() const { return mIma_SoundClose.Get(); }

protected:
    void OnCreateChild() override;
    void OnShow() override;

private:
    /// Each mark shows whether its setting is on.
    void InitImage();
    /// Flip the music (true) or the sound setting: audio, archive, store with a flush, marks.
    void SwitchSetting(bool music);
    void Resume();

    engine::Handle<engine::GameObject> mBtn_setMus, mIma_MusicOpen, mIma_MusicClose;
    engine::Handle<engine::GameObject> mBtn_setSound, mIma_SoundOpen, mIma_SoundClose;
    engine::Handle<engine::GameObject> mBtnFinishMission, mBtnContinue;
};
