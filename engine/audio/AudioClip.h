#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Decoded sound: interleaved 16-bit samples, one or two channels. Shared by the sources that play it.
class AudioClip {
public:
    /// A clip over the given interleaved samples (channels 1 or 2, frequency in Hz).
    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<int16_t> samples, int channels, int frequency);
    /// Decode a WAV or Ogg Vorbis file (chosen by its content); none with a log entry when it cannot be read.
    static std::shared_ptr<AudioClip> LoadFile(const std::filesystem::path& file);
    /// Decode WAV or Ogg Vorbis bytes; none when they are neither.
    static std::shared_ptr<AudioClip> LoadMemory(std::string name, const std::vector<uint8_t>& bytes);
    /// The resource at a path without extension (".wav" tried before ".ogg"), loaded once through Resources;
    /// none when missing or unsafe.
    static std::shared_ptr<AudioClip> LoadResource(std::string_view path);
    /// Make the clip kind loadable through Resources (done at start-up; repeating it is harmless).
    static void RegisterLoader();

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return mName; }
    /// The resource path it was loaded from; empty for clips made in code.
    const std::string& ResourcePath() const { return mResourcePath; }
    int Channels() const { return mChannels; }
    /// Sample frames per second.
    int Frequency() const { return mFrequency; }
    /// Length in sample frames (one frame holds a sample of every channel).
    int64_t Samples() const { return mFrames; }
    /// Length in seconds.
    float Length() const { return mFrequency > 0 ? static_cast<float>(static_cast<double>(mFrames) / mFrequency) : 0.0f; }
    /// The interleaved samples.
    const std::vector<int16_t>& Data() const { return mData; }

    /// The device buffer holding the samples, made on first use; 0 without an output device.
    uint32_t DeviceBuffer() const;

private:
    struct Key {};

public:
    AudioClip(Key, std::string name, std::vector<int16_t> samples, int channels, int frequency);

private:
    std::string mName;
    std::string mResourcePath;
    std::vector<int16_t> mData;
    int mChannels = 1;
    int mFrequency = 44100;
    int64_t mFrames = 0;
    mutable uint32_t mBuffer = 0;
    mutable uint64_t mBufferDevice = 0;  // the device session the buffer belongs to
};

}  // namespace engine
