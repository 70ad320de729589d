/*
 * Filters widget sounds through static state before handing them to the installed player.
 * PlaySound remembers the last clip and its time even when nothing sounds, so a muted request also
 * holds back the same clip for 0.1 s.
 */
#include "ui/UIAudioPlayer.h"

#include "engine/core/Time.h"

std::shared_ptr<IUIAudioPlayer> UIAudioPlayer::mAudioPlayer;
float UIAudioPlayer::mLastTimestamp = 0.0f;
std::weak_ptr<engine::AudioClip> UIAudioPlayer::mLastClip;
bool UIAudioPlayer::mHasLast = false;

void UIAudioPlayer::SetInterface(std::shared_ptr<IUIAudioPlayer> player) { mAudioPlayer = std::move(player); }

void UIAudioPlayer::DestroyInterface() { mAudioPlayer.reset(); }

engine::AudioSource* UIAudioPlayer::PlaySound(const std::shared_ptr<engine::AudioClip>& clip, float volume,
                                              float pitch) {
    const float now = engine::Time::UnscaledTime();
    // Without mHasLast, a first call with no clip would match the empty weak pointer.
    const bool sameClip = mHasLast && mLastClip.lock() == clip;
    if (sameClip && now < mLastTimestamp + 0.1f) return nullptr;
    mLastClip = clip;
    mHasLast = true;
    mLastTimestamp = now;
    if (volume > 0.01f && clip && mAudioPlayer) return mAudioPlayer->PlaySound(clip, volume, pitch);
    return nullptr;
}
