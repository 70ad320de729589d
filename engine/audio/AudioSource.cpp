/*
 * Keeps a clip's play state and position in software and brings a device voice in line with them.
 * In the audio step, Advance moves mPosition on and handles scheduled starts, looping and the end
 * of the clip, and SyncVoice then starts, updates or re-seeks the voice to match. The play
 * controls change mState and, if a voice is held, act on the device at once. Clearing
 * mVoiceStarted is what makes the next SyncVoice start the clip afresh.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Frame times are floats summed into the clock; a start due this frame must not slip to the next.
constexpr double kClockTolerance = 1e-6;

// Logarithmic gain is minimum over distance and stops falling at the maximum: with 1 and 500,
// distance 4 gives 0.25 and distance 1000 still gives 0.002. Other modes fade in a straight line:
// with 1 and 5, distance 3 gives 0.5.
float Attenuation(AudioRolloffMode mode, float distance, float minDistance, float maxDistance) {
    if (distance <= minDistance) return 1.0f;
    if (mode == AudioRolloffMode::Logarithmic)
        return minDistance / std::min(distance, std::max(maxDistance, minDistance));
    // Also keeps the division below from a zero or negative range.
    if (distance >= maxDistance || maxDistance <= minDistance) return 0.0f;
    return 1.0f - (distance - minDistance) / (maxDistance - minDistance);
}

}  // namespace

AudioSource::AudioSource() {
    AudioMixer::EnsureRunning();
    AudioMixer::Register(this);
}

AudioSource::~AudioSource() { AudioMixer::Unregister(this); }

// Setting the same clip again leaves playback alone. A different one stops the voice before the
// swap, so it cannot go on with the old clip, and does not start by itself.
void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == mClip) return;
    Stop();
    mClip = std::move(clip);
}

std::string AudioSource::ClipResource() const { return mClip ? mClip->ResourcePath() : std::string(); }

void AudioSource::SetClipResource(const std::string& path) {
    SetClip(path.empty() ? nullptr : AudioClip::LoadResource(path));
}

void AudioSource::SetVolume(float volume) { mVolume = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::SetPriority(int priority) { mPriority = std::clamp(priority, 0, 256); }

void AudioSource::SetSpatialBlend(float blend) { mSpatialBlend = std::clamp(blend, 0.0f, 1.0f); }

void AudioSource::SetMinDistance(float distance) { mMinDistance = std::max(0.0f, distance); }

void AudioSource::SetMaxDistance(float distance) { mMaxDistance = std::max(0.0f, distance); }

float AudioSource::Time() const {
    return mClip ? static_cast<float>(mPosition / mClip->Frequency()) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
    if (mClip) SetTimeSamples(static_cast<int64_t>(static_cast<double>(seconds) * mClip->Frequency()));
}

// Clamps to the last frame, so 5000 in a clip of 1000 becomes 999, and an empty clip gives 0. The
// pending flag makes SyncVoice seek even when the jump is smaller than the drift it tolerates.
void AudioSource::SetTimeSamples(int64_t samples) {
    if (!mClip) return;
    mPosition = static_cast<double>(std::clamp<int64_t>(samples, 0, std::max<int64_t>(mClip->Samples() - 1, 0)));
    mSeekPending = true;
}

float AudioSource::AudibleGain() const {
    if (mMute) return 0.0f;
    float gain = mVolume;
    if (!mIgnoreListenerVolume) gain *= AudioListener::Volume();
    if (mSpatialBlend > 0.0f && gameObject()) {
        AudioListener* listener = AudioListener::Active();
        Vector3 ears = listener ? listener->transform()->Position() : Vector3();
        float distance = (transform()->Position() - ears).Magnitude();
        float att = Attenuation(mRolloffMode, distance, mMinDistance, mMaxDistance);
        gain *= (1.0f - mSpatialBlend) + mSpatialBlend * att;
    }
    return gain;
}

void AudioSource::Play() {
    if (!mClip) return;
    if (!IsActiveAndEnabled()) {
        Log::Warning("audio: cannot play a disabled audio source");
        return;
    }
    // Resuming keeps the position and the old play serial, whereas calling Play on a source
    // already playing restarts it from 0.
    if (mState == State::Paused) {
        mState = State::Playing;
        if (mVoice) AudioDevice::PauseVoice(mVoice, false);
        return;
    }
    if (mVoice) AudioDevice::StopVoice(mVoice);
    mVoiceStarted = false;
    mState = State::Playing;
    mPosition = 0.0;
    mPlaySerial = AudioMixer::NextPlaySerial();
}

// Replaces whatever state the source was in, paused included. The position stays 0 until Advance
// finds that the clock has reached the start time.
void AudioSource::PlayScheduled(double audioTime) {
    if (!mClip) return;
    if (mVoice) AudioDevice::StopVoice(mVoice);
    mVoiceStarted = false;
    mState = State::Scheduled;
    mScheduledAt = audioTime;
    mPosition = 0.0;
    mPlaySerial = AudioMixer::NextPlaySerial();
}

void AudioSource::Stop() {
    if (mVoice) AudioDevice::StopVoice(mVoice);
    mVoiceStarted = false;
    mState = State::Stopped;
    mPosition = 0.0;
}

void AudioSource::Pause() {
    if (mState != State::Playing && mState != State::Scheduled) return;
    mState = State::Paused;
    if (mVoice) AudioDevice::PauseVoice(mVoice, true);
}

void AudioSource::UnPause() {
    if (mState != State::Paused) return;
    mState = State::Playing;
    if (mVoice) AudioDevice::PauseVoice(mVoice, false);
}

// OnDisable rewinds, so enabling again plays from the beginning. The Stopped check leaves a start
// scheduled while disabled untouched.
void AudioSource::OnEnable() {
    if (mPlayOnAwake && mClip && mState == State::Stopped) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { AudioMixer::Unregister(this); }

void AudioSource::Advance(double clockNow, float deltaTime, bool listenerPaused) {
    if (mState == State::Stopped || mState == State::Paused) return;
    // An empty clip must end here, since looping would otherwise take a remainder by zero frames.
    if (!mClip || mClip->Samples() == 0) {
        Stop();
        return;
    }
    // Sample frames per second of real time; a negative pitch counts as 0, so the position never
    // runs backwards.
    const double rate = mClip->Frequency() * static_cast<double>(std::max(mPitch, 0.0f));
    if (mState == State::Scheduled) {
        if (clockNow + kClockTolerance < mScheduledAt) return;
        mState = State::Playing;
        // A late start skips what should already have been heard: due at 10.00 and noticed at
        // 10.01, a 44100 Hz clip at pitch 1 begins at frame 441. The maximum removes the slightly
        // negative lateness that the tolerance lets through.
        mPosition = std::max(0.0, clockNow - mScheduledAt) * rate;
    } else {
        if (listenerPaused && !mIgnoreListenerPause) return;
        mPosition += deltaTime * rate;
    }
    const double frames = static_cast<double>(mClip->Samples());
    if (mPosition < frames) return;
    if (mLoop) {
        // The remainder keeps the overshoot and copes with several laps in one step: in a clip of
        // 1000 frames, 2500 becomes 500.
        mPosition = std::fmod(mPosition, frames);
    } else {
        Stop();
    }
}

void AudioSource::SyncVoice(uint32_t voice, bool listenerPaused) {
    AudioDevice::VoiceParams params;
    params.gain = AudibleGain();
    params.pitch = std::max(mPitch, 0.0f);
    params.loop = mLoop;
    params.direction = ListenerDirection();
    const bool hold = listenerPaused && !mIgnoreListenerPause;
    const int64_t position = static_cast<int64_t>(mPosition);
    // Without output there is nothing to render, so start and seek count as done and mPosition
    // alone carries playback.
    if (voice == 0) {
        mVoiceStarted = true;
        mSeekPending = false;
        return;
    }
    if (!mVoiceStarted) {
        // Starts at the current position rather than 0, so a source given a voice midway joins
        // where it would have been.
        AudioDevice::StartVoice(voice, mClip->DeviceBuffer(), position, params);
        mVoiceStarted = true;
        mSeekPending = false;
        if (hold) AudioDevice::PauseVoice(voice, true);
        return;
    }
    AudioDevice::UpdateVoice(voice, params);
    AudioDevice::PauseVoice(voice, hold);
    // The device runs on its own clock; pull it back when it has wandered off the source's position.
    const int64_t heard = AudioDevice::VoiceOffset(voice);
    const int64_t frames = mClip->Samples();
    int64_t drift = heard < 0 ? 0 : std::llabs(heard - position);
    // Around the loop point the short way counts: in 1000 frames, heard 990 against position 10 is
    // a drift of 20, not 980.
    if (mLoop) drift = std::min(drift, frames - drift);
    // Drift up to a quarter of a second is left alone, which is 11025 frames at 44100 Hz.
    if (mSeekPending || drift > mClip->Frequency() / 4) AudioDevice::SeekVoice(voice, position);
    mSeekPending = false;
}

Vector3 AudioSource::ListenerDirection() const {
    if (mSpatialBlend <= 0.0f || !gameObject()) return Vector3();
    AudioListener* listener = AudioListener::Active();
    Vector3 offset = transform()->Position();
    if (listener) offset = listener->transform()->InverseTransformDirection(offset - listener->transform()->Position());
    float distance = offset.Magnitude();
    if (distance < 1e-4f) return Vector3();
    return offset * (mSpatialBlend / distance);
}

}  // namespace engine
