/*
 * Owns the process's single OpenAL device and context, and wraps the calls that make and drive
 * buffers and voices. Open or EnsureOpen has to succeed before anything is rendered; until then,
 * and after Close, the voice and buffer calls do nothing and return 0 or -1. A session number,
 * raised on each successful open, lets holders of old ids tell that their device is gone. Spatial
 * sound is worked out by the caller and arrives as gain, pitch and direction.
 */
#include "engine/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The opened flag records that a choice was made, even for no output or a failed attempt; a
// non-null context is what tells that sound is rendered.
struct DeviceState {
    bool opened = false;
    AudioOutput output = AudioOutput::None;
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    uint64_t session = 0;
};

DeviceState& State() {
    static DeviceState state;
    return state;
}

const char* OutputName(AudioOutput output) {
    switch (output) {
        case AudioOutput::Default: return "default";
        case AudioOutput::Null: return "null";
        case AudioOutput::None: return "none";
    }
    return "none";
}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Without a sound card OpenAL's ALSA back end makes the ALSA library print a screenful of errors, and
// OpenAL adds its own; whether a device opened is the game's to say in its log.
void QuietSoundLibraries() {
    // The last argument keeps a log level that the user has already set in the environment.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    // OpenAL loads the ALSA library itself; this handle stays open so the handler lasts.
    static void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    // Without the ALSA library there is no handler to replace, and opening goes on as usual.
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(IgnoreAlsaError);
}

}  // namespace

bool AudioDevice::Open(AudioOutput output) {
    DeviceState& s = State();
    if (s.opened) return s.context != nullptr;
    // Set before the attempt, so a failure is remembered and not retried for each new source; only
    // Close clears it.
    s.opened = true;
    s.output = AudioOutput::None;
    // A static initialiser runs once, so reopening the device does not register Close again.
    static bool closeAtExit = (std::atexit(Close), true);
    (void)closeAtExit;
    if (output == AudioOutput::None) {
        Log::Info("audio: output off");
        return false;
    }
    // OpenAL Soft picks its back end on first use, so the null output has to be asked for before that.
    if (output == AudioOutput::Null) setenv("ALSOFT_DRIVERS", "null", 1);
    QuietSoundLibraries();
    s.device = alcOpenDevice(nullptr);
    if (!s.device) {
        Log::Info("audio: no sound device, sound is silent");
        return false;
    }
    s.context = alcCreateContext(s.device, nullptr);
    if (!s.context || !alcMakeContextCurrent(s.context)) {
        // Undone in reverse order of creation. Both pointers must end up null, since HasOutput
        // looks at the context and DeviceName at the device.
        if (s.context) alcDestroyContext(s.context);
        alcCloseDevice(s.device);
        s.context = nullptr;
        s.device = nullptr;
        Log::Info("audio: no sound context, sound is silent");
        return false;
    }
    // Attenuation and panning are worked out per source; OpenAL only mixes.
    alDistanceModel(AL_NONE);
    // Doppler is switched off in OpenAL because a voice's pitch already arrives finished in
    // VoiceParams.
    alDopplerFactor(0.0f);
    // The OpenAL listener stays at the origin, looking along -z with +y up. Voices are placed
    // around it, so a moving listener changes their directions and not this pose.
    alListener3f(AL_POSITION, 0.0f, 0.0f, 0.0f);
    ALfloat orientation[6] = {0.0f, 0.0f, -1.0f, 0.0f, 1.0f, 0.0f};
    alListenerfv(AL_ORIENTATION, orientation);
    alListenerf(AL_GAIN, 1.0f);
    s.output = output;
    // The first session is 1, so the 0 a clip starts with never matches an open device.
    ++s.session;
    Log::Info(std::string("audio: ") + OutputName(output) + " output on " + DeviceName());
    return true;
}

// The environment variable wins over the display check: "default" asks for the real device even
// without a display. An unknown value is treated like an unset one here, and CheckEnvironment
// supplies the message for it.
bool AudioDevice::EnsureOpen() {
    if (State().opened) return HasOutput();
    AudioOutput output = AudioOutput::Null;
    const char* env = std::getenv("KIVO_AUDIO");
    std::string choice = env ? env : "";
    if (choice == "none") output = AudioOutput::None;
    else if (choice == "null") output = AudioOutput::Null;
    else if (choice == "default") output = AudioOutput::Default;
    else if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) output = AudioOutput::Default;
    return Open(output);
}

std::optional<std::string> AudioDevice::CheckEnvironment() {
    const char* env = std::getenv("KIVO_AUDIO");
    std::string choice = env ? env : "";
    if (choice.empty() || choice == "default" || choice == "null" || choice == "none") return std::nullopt;
    return "KIVO_AUDIO=" + Log::Excerpt(choice) + ": expected default, null or none";
}

void AudioDevice::Close() {
    DeviceState& s = State();
    if (s.context) {
        // The order matters: OpenAL will not destroy a context that is current, nor close a device
        // that still has contexts.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(s.context);
    }
    if (s.device) alcCloseDevice(s.device);
    s.context = nullptr;
    s.device = nullptr;
    s.output = AudioOutput::None;
    // Allows a later Open with a fresh choice. The session number is left alone and rises only
    // when that open succeeds.
    s.opened = false;
}

bool AudioDevice::HasOutput() { return State().context != nullptr; }

bool AudioDevice::IsOpen() { return State().opened; }

AudioOutput AudioDevice::Output() { return State().output; }

std::string AudioDevice::DeviceName() {
    const DeviceState& s = State();
    if (!s.device) return {};
    const ALCchar* name = alcGetString(s.device, ALC_DEVICE_SPECIFIER);
    return name ? name : "";
}

uint64_t AudioDevice::Session() { return State().session; }

uint32_t AudioDevice::CreateBuffer(const int16_t* samples, size_t count, int channels, int frequency) {
    if (!HasOutput() || count == 0) return 0;
    // OpenAL keeps an error until it is read, so an old one is cleared here lest it be blamed on
    // the calls below.
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) return 0;
    // The size is in bytes and count is in samples, not frames: 4 stereo frames are 8 samples, or
    // 16 bytes.
    alBufferData(buffer, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples,
                 static_cast<ALsizei>(count * sizeof(int16_t)), frequency);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    return buffer;
}

void AudioDevice::DeleteBuffer(uint32_t buffer, uint64_t session) {
    // After a reopen the same id may belong to another clip's buffer, so an id from an earlier
    // session must not be deleted.
    if (buffer == 0 || !HasOutput() || session != Session()) return;
    ALuint b = buffer;
    alDeleteBuffers(1, &b);
    alGetError();
}

uint32_t AudioDevice::CreateVoice() {
    if (!HasOutput()) return 0;
    alGetError();
    ALuint voice = 0;
    alGenSources(1, &voice);
    if (alGetError() != AL_NO_ERROR) return 0;
    // Makes positions relative to the listener and keeps distance from changing the loudness, so
    // the position acts purely as a direction.
    alSourcei(voice, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(voice, AL_ROLLOFF_FACTOR, 0.0f);
    return voice;
}

void AudioDevice::DeleteVoice(uint32_t voice) {
    if (voice == 0 || !HasOutput()) return;
    ALuint v = voice;
    alSourceStop(v);
    alSourcei(v, AL_BUFFER, 0);
    alDeleteSources(1, &v);
    alGetError();
}

void AudioDevice::StartVoice(uint32_t voice, uint32_t buffer, int64_t offset, const VoiceParams& params) {
    if (voice == 0 || !HasOutput()) return;
    // OpenAL refuses to swap the buffer of a playing source, so a voice being reused is stopped
    // first. The settings and offset are applied before play, so that the first sound heard
    // already has the right gain and position.
    alSourceStop(voice);
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
    UpdateVoice(voice, params);
    alSourcei(voice, AL_SAMPLE_OFFSET, static_cast<ALint>(std::max<int64_t>(offset, 0)));
    alSourcePlay(voice);
    alGetError();
}

void AudioDevice::UpdateVoice(uint32_t voice, const VoiceParams& params) {
    if (voice == 0 || !HasOutput()) return;
    alSourcef(voice, AL_GAIN, std::clamp(params.gain, 0.0f, 1.0f));
    // OpenAL takes no negative pitch; a frozen source is rendered as a very slow one.
    alSourcef(voice, AL_PITCH, std::clamp(params.pitch, 0.0001f, 10.0f));
    alSourcei(voice, AL_LOOPING, params.loop ? AL_TRUE : AL_FALSE);
    // OpenAL faces -z; the engine faces +z.
    alSource3f(voice, AL_POSITION, params.direction.x, params.direction.y, -params.direction.z);
    alGetError();
}

void AudioDevice::PauseVoice(uint32_t voice, bool paused) {
    if (voice == 0 || !HasOutput()) return;
    ALint state = 0;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    // The state is checked because playing a source that already plays would restart it from the
    // beginning. Stopped voices stay stopped either way.
    if (paused && state == AL_PLAYING) alSourcePause(voice);
    if (!paused && state == AL_PAUSED) alSourcePlay(voice);
    alGetError();
}

void AudioDevice::SeekVoice(uint32_t voice, int64_t offset) {
    if (voice == 0 || !HasOutput()) return;
    alSourcei(voice, AL_SAMPLE_OFFSET, static_cast<ALint>(std::max<int64_t>(offset, 0)));
    alGetError();
}

void AudioDevice::StopVoice(uint32_t voice) {
    if (voice == 0 || !HasOutput()) return;
    alSourceStop(voice);
    // Detaching the buffer matters as much as stopping: OpenAL will not delete a buffer that is
    // still attached to a source.
    alSourcei(voice, AL_BUFFER, 0);
    alGetError();
}

int64_t AudioDevice::VoiceOffset(uint32_t voice) {
    if (voice == 0 || !HasOutput()) return -1;
    ALint state = 0;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    // A voice that has run out reports -1, which keeps it apart from one at frame 0.
    if (state != AL_PLAYING && state != AL_PAUSED) return -1;
    ALint offset = 0;
    alGetSourcei(voice, AL_SAMPLE_OFFSET, &offset);
    alGetError();
    return offset;
}

}  // namespace engine
