#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/audio/ESoundType.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

class ResAudioClip;

namespace engine {
class AudioClip;
}

/// One audio source with the settings the game keeps for it. A managed sound owns its source (and usually
/// its object) and destroys them with itself; a not-managed one wraps a source already in the scene.
class ObjSound {
public:
    static constexpr int32_t DEFAULT_PRIORITY = 128;

    ObjSound();

    /// Adopt a source the audio system has just made: the source is owned, the object when objManaged.
    bool CreateManaged(engine::AudioSource* source, ESoundType soundType, bool objManaged);
    /// Wrap an existing source without owning it; false for a missing source.
    bool CreateNotManaged(engine::AudioSource* source, ESoundType soundType);
    /// Apply the standard source settings; false without a source.
    bool InitSource();
    /// Remember the loaded clip and put it into the source.
    void SetResAudioClip(std::shared_ptr<ResAudioClip> resAudioClip);
    void SetCurClip(std::shared_ptr<engine::AudioClip> clip);
    void EjectClip();
    /// Play now, or after the play delay on the audio clock.
    void Play();
    /// Play only when the source is not playing.
    void ContinuePlay();
    void Stop();
    void Pause();
    /// Mute or unmute (the sound plays on silently).
    void SetBlock(bool block);
    /// Move the sound's object.
    void SetPosition(engine::Vector3 position);
    /// Whether the source still exists.
    bool IsValid() const;
    /// Whether destroying the sound removes its source.
    void SetAudioSourceManaged(bool managed) { m_IsSourceManaged = managed; }
    /// Forget the clip; destroy the source and object where owned.
    void Destroy();

    ESoundType pSoundType() const { return m_SoundType; }
    const std::string& pGroup() const { return m_Group; }
    void pGroup(std::string value) { m_Group = std::move(value); }
    bool pLoop() const { return m_Loop; }
    void pLoop(bool value);
    bool pMute() const { return m_Mute; }
    void pMute(bool value);
    float pPitch() const { return m_Pitch; }
    void pPitch(float value);
    float pMinDistance() const { return m_MinDistance; }
    void pMinDistance(float value);
    float pMaxDistance() const { return m_MaxDistance; }
    void pMaxDistance(float value);
    /// Keeps playing while the listener is paused.
    bool pIgnorePauseByGame() const { return m_IgnorePauseByGame; }
    void pIgnorePauseByGame(bool value);
    int32_t pPriority() const { return m_Priority; }
    void pPriority(int32_t value);
    /// Seconds between a play request and the start.
    float pDelay() const { return m_PlayDelaySecond; }
    void pDelay(float value) { m_PlayDelaySecond = value; }
    bool pAutoDestroy() const { return m_AutoDestroy; }
    void pAutoDestroy(bool value) { m_AutoDestroy = value; }
    /// The source's volume (1 without a source).
    float pVolume() const;
    void pVolume(float value);
    /// The source's spatial blend (0 without a source).
    float pSpatialBlend() const;
    void pSpatialBlend(float value);
    /// The source's roll-off (linear without a source).
    engine::AudioRolloffMode pRolloffMode() const;
    void pRolloffMode(engine::AudioRolloffMode value);
    bool pIsPlaying() const;
    std::shared_ptr<engine::AudioClip> pClip() const;
    /// Play position in seconds.
    float pCurTime() const;
    /// Done playing: no source or clip, or stopped neither looping nor paused part-way.
    bool pIsFinish() const;

private:
    engine::AudioSource* Source() const { return m_AudioSource.Get(); }

    bool m_IsObjManaged = false;
    bool m_IsSourceManaged = false;
    engine::Handle<engine::GameObject> m_SoundObject;
    engine::Handle<engine::AudioSource> m_AudioSource;
    std::shared_ptr<ResAudioClip> m_ResAudioClip;
    ESoundType m_SoundType = ESoundType::UI;
    std::string m_Group;
    bool m_AutoDestroy = false;
    float m_PlayDelaySecond = 0.0f;
    bool m_IgnorePauseByGame = true;
    int32_t m_Priority = DEFAULT_PRIORITY;
    bool m_Mute = false;
    bool m_Loop = false;
    float m_Pitch = 1.0f;
    float m_MinDistance = 200.0f;
    float m_MaxDistance = 500.0f;
};
