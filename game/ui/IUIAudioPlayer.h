#pragma once

#include <memory>

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

/// What the UI widgets need to play a clip: the game implements it over its audio system.
class IUIAudioPlayer {
public:
    virtual ~IUIAudioPlayer() = default;
    /// Play the clip; the source that plays it, or none.
    virtual engine::AudioSource* PlaySound(const std::shared_ptr<engine::AudioClip>& clip, float volume, float pitch) = 0;
};
