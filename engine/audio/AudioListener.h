#pragma once

#include "engine/core/Component.h"

namespace engine {

/// The ears of the scene. Sources are heard relative to the most recently enabled listener; the master
/// volume and the pause are global, like the device.
class AudioListener : public Component {
public:
    AudioListener();
    ~AudioListener() override;

    /// Master volume 0..1 over every source that does not ignore it.
    static float Volume();
    static void SetVolume(float volume);
    /// Pause every source that does not ignore the listener's pause.
    static bool IsPaused();
    static void SetPaused(bool paused);
    /// The listener sources are heard by, or nullptr.
    static AudioListener* Active();

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool WantsFrameCallbacks() const override { return false; }
};

}  // namespace engine
