#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/math/Vector3.h"

namespace engine {

/// Where sound goes.
enum class AudioOutput {
    /// The system's sound device; silent bookkeeping when there is none.
    Default,
    /// OpenAL Soft's null output: everything runs, nothing is heard (tests, headless runs).
    Null,
    /// No OpenAL at all: sources keep their state, nothing is rendered.
    None,
};

/// The OpenAL Soft device and context, and the voices and buffers made on it. Sources and clips keep their
/// own state, so everything works the same when there is no device (a missing device is not an error).
class AudioDevice {
public:
    /// Settings of a playing voice: gain 0..1, pitch factor, loop, direction from the listener (length 0..1).
    struct VoiceParams {
        float gain = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
        Vector3 direction;
    };

    /// Open the output once per process; later calls keep the first choice. True when OpenAL renders.
    static bool Open(AudioOutput output);
    /// Open with the output chosen by $KIVO_AUDIO ("default", "null", "none"), else the system device
    /// when a display is present and the null output otherwise.
    static bool EnsureOpen();
    /// The message for a $KIVO_AUDIO that names no output (an empty one means the automatic choice), or none.
    static std::optional<std::string> CheckEnvironment();
    /// Close the device; buffers and voices made on it are gone (clips make new ones when reopened).
    static void Close();
    /// Whether OpenAL is rendering (a device and a context are current).
    static bool HasOutput();
    /// Whether Open or EnsureOpen ran.
    static bool IsOpen();
    /// The output in use (None when the asked device could not be opened).
    static AudioOutput Output();
    /// The device's name, empty without one.
    static std::string DeviceName();
    /// Changes every time a device is opened; a buffer belongs to the session that made it.
    static uint64_t Session();

    /// A buffer over interleaved 16-bit samples; 0 without output.
    static uint32_t CreateBuffer(const int16_t* samples, size_t count, int channels, int frequency);
    /// Delete a buffer made in the given session (nothing if the device has changed since).
    static void DeleteBuffer(uint32_t buffer, uint64_t session);

    /// A new voice (an OpenAL source); 0 without output or when the device has none left.
    static uint32_t CreateVoice();
    static void DeleteVoice(uint32_t voice);
    /// Start the buffer on the voice from a sample frame.
    static void StartVoice(uint32_t voice, uint32_t buffer, int64_t offset, const VoiceParams& params);
    static void UpdateVoice(uint32_t voice, const VoiceParams& params);
    static void PauseVoice(uint32_t voice, bool paused);
    /// Move a playing voice to a sample frame.
    static void SeekVoice(uint32_t voice, int64_t offset);
    static void StopVoice(uint32_t voice);
    /// The voice's play position in sample frames; -1 when it is not playing or paused.
    static int64_t VoiceOffset(uint32_t voice);
};

}  // namespace engine
