#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

class AudioClip;
template <typename T>
struct ComponentDescription;

/// How a 3D source fades with distance.
enum class AudioRolloffMode { Logarithmic, Linear, Custom };
/// When a source's velocity is read (kept for completeness: Doppler is off).
enum class AudioVelocityUpdateMode { Auto, Fixed, Dynamic };

/// Plays one clip. The source keeps its own play state and position, advanced by the audio step with the
/// unscaled frame time; the device only renders it, so every state reads back the same with or without one.
/// A muted source plays on silently. 2D by default (spatial blend 0).
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    std::shared_ptr<AudioClip> Clip() const { return mClip; }
    /// Change the clip; a different clip stops the source.
    void SetClip(std::shared_ptr<AudioClip> clip);
    /// The clip's resource path (empty without one, or for a clip made in code).
    std::string ClipResource() const;
    /// Set the clip from a resource path (templates and scenes name clips this way); empty clears it.
    void SetClipResource(const std::string& path);
    /// 0..1.
    float Volume() const { return mVolume; }
    void SetVolume(float volume);
    bool Mute() const { return mMute; }
    void SetMute(bool mute) { mMute = mute; }
    bool Loop() const { return mLoop; }
    void SetLoop(bool loop) { mLoop = loop; }
    /// Playback speed factor; 0 holds the position, below 0 counts as 0.
    float Pitch() const { return mPitch; }
    void SetPitch(float pitch) { mPitch = pitch; }
    /// 0 most important .. 256 least; when voices run short the least important go silent.
    int Priority() const { return mPriority; }
    void SetPriority(int priority);
    /// 0 plays flat (2D), 1 fully positioned (3D).
    float SpatialBlend() const { return mSpatialBlend; }
    void SetSpatialBlend(float blend);
    AudioRolloffMode RolloffMode() const { return mRolloffMode; }
    void SetRolloffMode(AudioRolloffMode mode) { mRolloffMode = mode; }
    /// Full volume up to the minimum distance, silence from the maximum on (linear roll-off).
    float MinDistance() const { return mMinDistance; }
    void SetMinDistance(float distance);
    float MaxDistance() const { return mMaxDistance; }
    void SetMaxDistance(float distance);
    float DopplerLevel() const { return mDopplerLevel; }
    void SetDopplerLevel(float level) { mDopplerLevel = level; }
    /// Spread angle in degrees of a 3D source.
    float Spread() const { return mSpread; }
    void SetSpread(float spread) { mSpread = spread; }
    /// Keep playing while the listener is paused.
    bool IgnoreListenerPause() const { return mIgnoreListenerPause; }
    void SetIgnoreListenerPause(bool ignore) { mIgnoreListenerPause = ignore; }
    /// Not scaled by the listener's master volume.
    bool IgnoreListenerVolume() const { return mIgnoreListenerVolume; }
    void SetIgnoreListenerVolume(bool ignore) { mIgnoreListenerVolume = ignore; }
    bool BypassEffects() const { return mBypassEffects; }
    void SetBypassEffects(bool bypass) { mBypassEffects = bypass; }
    /// Play by itself when enabled with a clip.
    bool PlayOnAwake() const { return mPlayOnAwake; }
    void SetPlayOnAwake(bool play) { mPlayOnAwake = play; }
    AudioVelocityUpdateMode VelocityUpdateMode() const { return mVelocityUpdateMode; }
    void SetVelocityUpdateMode(AudioVelocityUpdateMode mode) { mVelocityUpdateMode = mode; }

    /// Playing, or waiting for a scheduled start.
    bool IsPlaying() const { return mState == State::Playing || mState == State::Scheduled; }
    bool IsPaused() const { return mState == State::Paused; }
    /// Waiting for a scheduled start.
    bool IsScheduled() const { return mState == State::Scheduled; }
    /// Play position in seconds.
    float Time() const;
    void SetTime(float seconds);
    /// Play position in sample frames.
    int64_t TimeSamples() const { return static_cast<int64_t>(mPosition); }
    void SetTimeSamples(int64_t samples);
    /// Whether the source holds one of the device's voices (false when silenced by priority).
    bool HasVoice() const { return mHasVoice; }
    /// The gain it is rendered with: volume, mute, listener volume and distance.
    float AudibleGain() const;

    /// Play from the start, or resume when paused. Needs a clip and an enabled source on an active object.
    void Play();
    /// Start at an audio clock time (AudioClock::Now() + delay); the enabled state is not checked.
    void PlayScheduled(double audioTime);
    /// Stop and rewind.
    void Stop();
    /// Hold the position; Play or UnPause resumes.
    void Pause();
    void UnPause();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool WantsFrameCallbacks() const override { return false; }

private:
    friend class AudioMixer;
    friend struct ComponentDescription<AudioSource>;
    enum class State { Stopped, Scheduled, Playing, Paused };

    // Audio step: move the position on by the frame.
    void Advance(double clockNow, float deltaTime, bool listenerPaused);
    // Audio step: bring the voice in line with the state.
    void SyncVoice(uint32_t voice, bool listenerPaused);
    void DropVoice();
    Vector3 ListenerDirection() const;

    std::shared_ptr<AudioClip> mClip;
    float mVolume = 1.0f;
    bool mMute = false;
    bool mLoop = false;
    float mPitch = 1.0f;
    int mPriority = 128;
    float mSpatialBlend = 0.0f;
    AudioRolloffMode mRolloffMode = AudioRolloffMode::Logarithmic;
    float mMinDistance = 1.0f;
    float mMaxDistance = 500.0f;
    float mDopplerLevel = 1.0f;
    float mSpread = 0.0f;
    bool mIgnoreListenerPause = false;
    bool mIgnoreListenerVolume = false;
    bool mBypassEffects = false;
    bool mPlayOnAwake = true;
    AudioVelocityUpdateMode mVelocityUpdateMode = AudioVelocityUpdateMode::Auto;

    State mState = State::Stopped;
    double mPosition = 0.0;        // sample frames
    double mScheduledAt = 0.0;     // audio time of a scheduled start
    uint64_t mPlaySerial = 0;      // newer plays win a tie of priority
    bool mHasVoice = false;
    uint32_t mVoice = 0;           // device voice while held (0 without output)
    bool mVoiceStarted = false;    // the voice plays this source's clip
    bool mSeekPending = false;     // the position was set by hand
};

}  // namespace engine
