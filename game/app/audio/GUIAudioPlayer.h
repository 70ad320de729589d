#pragma once

#include <memory>

#include "ui/IUIAudioPlayer.h"

class AudioSystem;

/// The game's UI sound player: each clip plays as an auto-destroyed UI sound on its own source, added
/// to the audio listener's object and removed with the sound.
class GUIAudioPlayer : public IUIAudioPlayer {
public:
    /// Play through the given audio system (the game's one instance when none is given).
    explicit GUIAudioPlayer(AudioSystem* audioSystem = nullptr) : mAudioSystem(audioSystem) {}

    engine::AudioSource* PlaySound(const std::shared_ptr<engine::AudioClip>& clip, float volume, float pitch) override;

private:
    AudioSystem* mAudioSystem;
};
