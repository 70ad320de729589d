#pragma once

#include <memory>
#include <string>

#include "app/audio/BGMusicData.h"
#include "app/audio/MusicClass.h"
#include "app/audio/ObjSound.h"
#include "app/audio/SoundContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "foundation/EnumReflection.h"

class AudioSystem;

/// One background track at a time on one looping player. A change of track fades the old one out and
/// then the new one in (1.2 s each); the two never overlap. Asking for the playing track lets it go on.
class BGMusic {
public:
    KIVO_CLASS_ENUM(EFadeState, int32_t, None = 0, FadeIn = 1, FadeOut = 2)

    static constexpr float MUSIC_VOLUME = 1.0f;
    static constexpr float MUSIC_FADE_OUT = 1.2f;
    static constexpr float MUSIC_FADE_IN = 1.2f;
    static constexpr const char* MUSICPLAYER_OBJECT_NAME = "Sys_BackgroundMusicPlayer";

    explicit BGMusic(AudioSystem& audioSystem);

    /// Create the music player under the listener object.
    void DoInitialize();
    /// Forget the tracks and destroy the player.
    void DoTerminate();

    /// Play "Audio/Music/" + name, not forced.
    void Play(const std::string& name);
    /// The same; forced switches even to the track that is playing.
    void Play(const std::string& name, bool switchForce);
    void Play(const std::shared_ptr<SoundContent>& soundContent, bool switchForce);
    /// Fade the music out and stop it.
    void Atom_StopFade();
    /// The frame step (unscaled frame time).
    void ProcessFadeState(float deltaTime);
    void DoUpdate(float deltaTime) { ProcessFadeState(deltaTime); }
    /// Start a fade-out that ends with the clip when its last 1.2 seconds begin.
    void CheckPlayLoopFinish(float deltaTime);

    MusicClass& pMusicClass() { return m_MusicClass; }
    EFadeState pFadeState() const { return m_FadeState; }
    void pFadeState(EFadeState value) { m_FadeState = value; }
    /// The player (none before DoInitialize or without a listener).
    const std::shared_ptr<ObjSound>& pMusicPlayer() const { return m_MusicPlayer; }
    /// The track playing or waiting for the fade-out to end.
    const std::shared_ptr<BGMusicData>& pCurMusicData() const { return m_CurMusicData; }
    /// The track being faded out.
    const std::shared_ptr<BGMusicData>& pOldMusicData() const { return m_OldMusicData; }
    float pFadeProcess() const { return m_FadeProcess; }
    float pFadeEscapedTime() const { return m_FadeEscapedTime; }

private:
    void Atom_PlayFade();
    void Atom_PlayCurMusic();
    void Atom_StopDirect();
    void FinishFadeOut();
    void FinishFadeIn();
    void UpdateVolume();
    void SwitchClipAndPlay(const std::shared_ptr<ResAudioClip>& clip);
    void DestroyOldMusic();
    void DestroyCurMusic();
    void ResetFadeProcessAndTime();
    // A running fade-in turns into a fade-out from the volume it has reached.
    void ReverseFadeIn();

    AudioSystem& m_AudioSystem;
    MusicClass m_MusicClass;
    engine::Handle<engine::GameObject> m_MusicParentObject;
    std::shared_ptr<ObjSound> m_MusicPlayer;
    EFadeState m_FadeState = EFadeState::None;
    float m_FadeProcess = 0.0f;
    float m_FadeEscapedTime = 0.0f;
    float m_FadeOutTime = MUSIC_FADE_OUT;
    float m_FadeInTime = MUSIC_FADE_IN;
    std::shared_ptr<BGMusicData> m_OldMusicData;
    std::shared_ptr<BGMusicData> m_CurMusicData;
};
