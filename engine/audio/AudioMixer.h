#pragma once

#include <cstddef>

namespace engine {

class AudioSource;

/// The audio step: once per frame, before any Update, it moves the audio clock on by the unscaled frame
/// time, advances every source and hands the device's voices to the most important playing sources
/// (priority emulated: OpenAL has none).
class AudioMixer {
public:
    /// Open the device if needed and hook the audio step into the current runtime (once per runtime).
    static void EnsureRunning();
    /// One audio step (the frame hook calls it; tests may call it to step audio alone).
    static void Step(float unscaledDeltaTime);
    /// At most this many sources are rendered at once (32 by default).
    static int VoiceLimit();
    static void SetVoiceLimit(int limit);
    /// Live sources (diagnostics and tests).
    static size_t SourceCount();

private:
    friend class AudioSource;
    static void Register(AudioSource* source);
    static void Unregister(AudioSource* source);
    static void ReleaseVoice(AudioSource* source);
    static unsigned long long NextPlaySerial();
};

}  // namespace engine
