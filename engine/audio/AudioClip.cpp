/*
 * Turns WAV or Ogg bytes, or samples made in code, into shared clips, and gives a clip its device
 * buffer on demand. File and resource loads pass through LoadMemory and Create to the constructor,
 * which tidies the data. The samples stay in memory after the upload, so a reopened device can get
 * a new buffer.
 */
#include "engine/audio/AudioClip.h"

#include <fstream>
#include <iterator>

#include "engine/audio/AudioDecoder.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/Resources.h"

namespace engine {

// Channel counts other than 2 become mono and a frequency of 0 or less becomes 44100, so later
// divisions never meet a zero.
AudioClip::AudioClip(Key, std::string name, std::vector<int16_t> samples, int channels, int frequency)
    : mName(std::move(name)), mData(std::move(samples)), mChannels(channels == 2 ? 2 : 1),
      mFrequency(frequency > 0 ? frequency : 44100) {
    // Drops a trailing partial frame: 5 stereo samples become 4, which makes 2 frames.
    mData.resize(mData.size() / mChannels * mChannels);
    mFrames = static_cast<int64_t>(mData.size() / mChannels);
}

AudioClip::~AudioClip() { AudioDevice::DeleteBuffer(mBuffer, mBufferDevice); }

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<int16_t> samples, int channels, int frequency) {
    return std::make_shared<AudioClip>(Key{}, std::move(name), std::move(samples), channels, frequency);
}

std::shared_ptr<AudioClip> AudioClip::LoadMemory(std::string name, const std::vector<uint8_t>& bytes) {
    auto pcm = AudioDecoder::Decode(bytes);
    if (!pcm) return nullptr;
    return Create(std::move(name), std::move(pcm->samples), pcm->channels, pcm->frequency);
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Warning("audio: cannot open " + file.string());
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto clip = LoadMemory(file.stem().string(), bytes);
    if (!clip) Log::Warning("audio: cannot decode " + file.string());
    return clip;
}

namespace {
const bool kLoaderRegistered = (AudioClip::RegisterLoader(), true);
}  // namespace

void AudioClip::RegisterLoader() {
    Resources::RegisterLoader<AudioClip>([](const std::string& path) -> std::shared_ptr<AudioClip> {
        auto file = ResourcePath::Resolve(path, {".wav", ".ogg"});
        if (!file) return nullptr;
        auto clip = LoadFile(*file);
        if (clip) clip->mResourcePath = path;
        return clip;
    });
}

std::shared_ptr<AudioClip> AudioClip::LoadResource(std::string_view path) {
    // Another file's static initialiser may get here before kLoaderRegistered has been set, so a
    // missing loader is registered on demand.
    if (!Resources::HasLoader<AudioClip>()) RegisterLoader();
    return Resources::Load<AudioClip>(path);
}

uint32_t AudioClip::DeviceBuffer() const {
    if (!AudioDevice::HasOutput()) return 0;
    // A buffer id has meaning only in the session that made it. A stored 0, from an empty clip or
    // a failed upload, is tried again on the next call.
    if (mBuffer != 0 && mBufferDevice == AudioDevice::Session()) return mBuffer;
    mBuffer = AudioDevice::CreateBuffer(mData.data(), mData.size(), mChannels, mFrequency);
    mBufferDevice = AudioDevice::Session();
    return mBuffer;
}

}  // namespace engine
