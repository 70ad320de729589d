#pragma once

#include "app/audio/BGMusic.h"
#include "app/audio/ESoundBlockType.h"
#include "app/audio/ESoundType.h"
#include "app/audio/Sound.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

/// The one owner of everything audible: the listener object, the sound effects (Sound), the background
/// music (BGMusic) and the mute mask that the music and sound switches set.
class AudioSystem {
public:
    static constexpr const char* AUDIO_LISTEN_NAME = "Sys_AudioListener";

    AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    /// The game's audio system, made on first use.
    static AudioSystem& instance();
    static bool isInstanceExist();

    /// Create the listener, the sound parents and the music player.
    void DoInit();
    /// The frame step, with the unscaled frame time.
    void DoUpdate(float deltaTime);
    /// Tear everything down.
    void DoTerminate();
    void ReloadInitialize() {}

    void SetMusicOn(bool on);
    /// Sound means UI and game sounds together.
    void SetSoundOn(bool on);
    /// Replace the whole mute mask.
    void SetBlock(ESoundBlockType block);
    /// Whether the type's bit is set in the mask; false for a value outside the types.
    bool IsBlockType(ESoundType type) const;
    /// Mute or unmute every sound of the type without touching the mask.
    void UpdateListenerBlock(ESoundType type, bool block);

    /// Let the listener follow an object.
    void AttachListener(engine::GameObject* target);
    /// Stop following and go back to the world origin.
    void DetachListener();
    /// Copy the followed object's position and rotation to the listener.
    void UpdateFollowObject();
    /// The listener's master volume.
    void SetVolume(float val);
    /// Pause or resume the listener.
    void Pause(bool pause);
    /// Full master volume with focus, none without.
    void DoFocusChanged(bool focusStatus);

    engine::GameObject* pListenerObject() const { return m_AudioListenerObject.Get(); }
    engine::AudioListener* pAudioListener() const { return m_AudioListener.Get(); }
    float pMusicVolume() const { return m_MusicVolume; }
    float pSoundVolume() const { return m_SoundVolume; }
    Sound& pSound() { return m_Sound; }
    BGMusic& pBGMusic() { return m_BGMusic; }
    ESoundBlockType pBlockType() const { return m_BlockType; }

private:
    static int32_t BitOf(ESoundType type);
    bool HasBit(ESoundType type) const;

    engine::Handle<engine::GameObject> m_AudioListenerObject;
    engine::Handle<engine::Transform> m_AudioListenerTransform;
    engine::Handle<engine::AudioListener> m_AudioListener;
    engine::Handle<engine::GameObject> m_FollowObject;
    float m_MusicVolume = 1.0f;
    float m_SoundVolume = 1.0f;
    ESoundBlockType m_BlockType = ESoundBlockType::None;
    Sound m_Sound;
    BGMusic m_BGMusic;
};
