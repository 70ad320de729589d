#pragma once

#include <memory>

#include "ui/IUIAudioPlayer.h"

/// The one hook through which UI widgets play their clips; a repeat of the same clip within 0.1 s of
/// unscaled time is dropped.
class UIAudioPlayer {
public:
    /// Install the player (the game installs its own when the UI starts).
    static void SetInterface(std::shared_ptr<IUIAudioPlayer> player);
    static void DestroyInterface();
    /// The source that plays the clip, or none (dropped repeat, volume 0.01 or less, no clip or no player).
    static engine::AudioSource* PlaySound(const std::shared_ptr<engine::AudioClip>& clip, float volume = 1.0f,
                                          float pitch = 1.0f);

private:
    static std::shared_ptr<IUIAudioPlayer> mAudioPlayer;
    static float mLastTimestamp;
    static std::weak_ptr<engine::AudioClip> mLastClip;
    static bool mHasLast;
};
