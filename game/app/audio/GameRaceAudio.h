#pragma once

#include <memory>
#include <string>

#include "race/RaceAudio.h"

class AudioSystem;

/// The race's sounds as game sounds of the audio system ("Audio/Game/" + name), so the sound switch and
/// the audio blocks reach them.
class GameRaceAudio : public RaceAudio {
public:
    /// Play through the given audio system (the game's one instance when none is given).
    explicit GameRaceAudio(AudioSystem* audioSystem = nullptr) : mAudioSystem(audioSystem) {}

    void PlayGameSound(const std::string& name) override;
    std::shared_ptr<Sound> CreateGameSound(const std::string& name, bool loop) override;
    void PlaySoundInChildren(engine::Transform* node) override;
    void PlaySoundsInChildren(engine::Transform* node) override;

private:
    AudioSystem& System() const;

    AudioSystem* mAudioSystem;
};
