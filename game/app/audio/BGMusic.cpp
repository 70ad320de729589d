/*
 * Switches background tracks on a single player by running a small fade state machine. Play loads
 * the new clip, moves the current track to m_OldMusicData and lets Atom_PlayFade choose the fade;
 * ProcessFadeState then advances it every frame, and FinishFadeOut either starts the waiting track
 * or stops the player. m_CurMusicData decides between the two: set means a track follows, empty
 * means silence. DoInitialize must run after the listener and the sound effects are ready.
 */
#include "app/audio/BGMusic.h"

#include <algorithm>

#include "app/audio/AudioSourceContent.h"
#include "app/audio/AudioSystem.h"
#include "app/audio/SoundDefine.h"
#include "app/audio/SoundParam.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"

BGMusic::BGMusic(AudioSystem& audioSystem) : m_AudioSystem(audioSystem) {}

void BGMusic::DoInitialize() {
    engine::GameObject* listener = m_AudioSystem.pListenerObject();
    // Without a listener no player is made, and later Play and Atom_StopFade calls return at once
    // because m_MusicPlayer is empty.
    if (!listener) {
        engine::Log::Error("BGMusic: Can't create music parent!!");
        return;
    }
    engine::GameObject* object = engine::GameObject::Create(MUSICPLAYER_OBJECT_NAME, listener);
    object->transform()->SetLocalPosition(engine::Vector3());
    object->transform()->SetLocalRotation(engine::Quaternion::Identity());
    object->transform()->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    m_MusicParentObject = object;
    auto* source = object->AddComponent<engine::AudioSource>();
    SoundParam param(std::make_shared<AudioSourceContent>(source, ESoundType::Music));
    m_MusicPlayer = m_AudioSystem.pSound().CreateSound(param);
    if (m_MusicPlayer) {
        m_MusicPlayer->pVolume(m_AudioSystem.pMusicVolume());
        m_MusicPlayer->pLoop(true);
    } else {
        engine::Log::Error("Can't create music player!!");
    }
}

void BGMusic::DoTerminate() {
    DestroyOldMusic();
    DestroyCurMusic();
    if (m_MusicPlayer) m_MusicPlayer->Destroy();
    m_MusicPlayer.reset();
    if (engine::GameObject* object = m_MusicParentObject.Get()) engine::GameObject::Destroy(object);
    m_MusicParentObject.Reset();
}

void BGMusic::Play(const std::string& name) { Play(name, false); }

void BGMusic::Play(const std::string& name, bool switchForce) {
    Play(std::make_shared<SoundContent>(name, ESoundType::Music), switchForce);
}

void BGMusic::Play(const std::shared_ptr<SoundContent>& soundContent, bool switchForce) {
    if (!m_MusicPlayer || !soundContent) return;
    // A repeated request for the same track is ignored only while it plays steadily or fades in.
    // During a fade-out the request goes on and becomes the track that follows.
    if (m_CurMusicData && m_CurMusicData->pSoundContent() && m_CurMusicData->pSoundContent()->IsEqual(*soundContent) &&
        !switchForce && (m_FadeState == EFadeState::None || m_FadeState == EFadeState::FadeIn)) {
        if (!m_MusicPlayer->pIsPlaying()) m_MusicPlayer->ContinuePlay();
        return;
    }
    std::string path = SoundDefine::GetSoundResPath(*soundContent);
    auto clip = ResAudioClip::LoadResAudioClip(path);
    // Loading comes before any change of state, so a missing clip leaves the current music and its
    // fade as they were.
    if (!clip) {
        engine::Log::Warning("loading " + path);
        engine::Log::Error("Can not load audio clip:" + soundContent->ToString());
        return;
    }
    DestroyOldMusic();
    m_OldMusicData = m_CurMusicData;
    m_CurMusicData = std::make_shared<BGMusicData>(soundContent, clip);
    Atom_PlayFade();
}

void BGMusic::Atom_PlayFade() {
    if (!m_MusicPlayer) return;
    switch (m_FadeState) {
        case EFadeState::FadeOut:
            // The running fade-out carries on; FinishFadeOut picks up whatever m_CurMusicData
            // holds by then, so of several quick requests only the last is heard.
            break;
        case EFadeState::FadeIn:
            // The half-risen track must sink again before the new one can start, from the volume
            // it has reached.
            ReverseFadeIn();
            UpdateVolume();
            break;
        case EFadeState::None:
            ResetFadeProcessAndTime();
            if (!m_MusicPlayer->pIsPlaying()) {
                m_FadeState = EFadeState::FadeIn;
                // The volume is set before playback starts, so the clip begins at 0 and not at the
                // player's previous volume.
                UpdateVolume();
                Atom_PlayCurMusic();
            } else if (!m_CurMusicData) {
                engine::Log::Error("Error no new music");
            } else {
                m_FadeState = EFadeState::FadeOut;
                UpdateVolume();
            }
            break;
    }
}

void BGMusic::ProcessFadeState(float deltaTime) {
    if (m_FadeState == EFadeState::None) return;
    m_FadeEscapedTime += deltaTime;
    const float length = m_FadeState == EFadeState::FadeOut ? m_FadeOutTime : m_FadeInTime;
    if (m_FadeEscapedTime >= length) {
        // Progress is set to exactly 1 so that a long frame can't leave a remainder: a fade-out
        // ends at volume 0 before the clip is switched. FinishFadeOut sets the next state and
        // volume itself, hence the early return.
        m_FadeProcess = 1.0f;
        UpdateVolume();
        if (m_FadeState == EFadeState::FadeOut) {
            FinishFadeOut();
            return;
        }
        m_FadeState = EFadeState::None;
    } else {
        m_FadeProcess = std::clamp(m_FadeEscapedTime / length, 0.0f, 1.0f);
    }
    UpdateVolume();
}

void BGMusic::CheckPlayLoopFinish(float /*deltaTime*/) {
    if (m_FadeState != EFadeState::None || !m_MusicPlayer || !m_MusicPlayer->pIsPlaying()) return;
    auto clip = m_MusicPlayer->pClip();
    if (!clip) return;
    const float position = m_MusicPlayer->pCurTime();
    const float rest = clip->Length() - position;
    // The fade-out is cut to the time left: in a 200 s clip at 199 s it lasts 1 s. Requiring the
    // position to be below the length keeps that time above zero. m_CurMusicData stays set, so
    // FinishFadeOut fades the same track in again.
    if (position < clip->Length() && rest <= MUSIC_FADE_OUT) {
        m_FadeProcess = 0.0f;
        m_FadeEscapedTime = 0.0f;
        m_FadeState = EFadeState::FadeOut;
        m_FadeInTime = MUSIC_FADE_IN;
        m_FadeOutTime = rest;
    }
}

void BGMusic::Atom_StopFade() {
    if (!m_MusicPlayer) return;
    if (!m_MusicPlayer->pIsPlaying()) {
        Atom_StopDirect();
        return;
    }
    // A fade-in is reversed from its present volume, steady music starts a fresh fade-out, and a
    // fade-out already running keeps its progress.
    if (m_FadeState == EFadeState::FadeIn) ReverseFadeIn();
    else if (m_FadeState == EFadeState::None) ResetFadeProcessAndTime();
    DestroyOldMusic();
    m_OldMusicData = m_CurMusicData;
    // Emptying the current track is what makes FinishFadeOut stop the player; a track still
    // waiting for its turn is dropped too.
    m_CurMusicData.reset();
    m_FadeState = EFadeState::FadeOut;
    UpdateVolume();
}

void BGMusic::Atom_PlayCurMusic() {
    if (m_CurMusicData && m_CurMusicData->pResAudioClip() && m_CurMusicData->pResAudioClip()->pAudioClip())
        SwitchClipAndPlay(m_CurMusicData->pResAudioClip());
}

void BGMusic::Atom_StopDirect() {
    ResetFadeProcessAndTime();
    if (m_MusicPlayer) {
        // The player is stopped and its clip ejected before the tracks holding the clips are
        // destroyed.
        m_MusicPlayer->Stop();
        m_MusicPlayer->EjectClip();
    }
    DestroyOldMusic();
    DestroyCurMusic();
}

void BGMusic::FinishFadeOut() {
    if (m_CurMusicData) {
        DestroyOldMusic();
        m_FadeState = EFadeState::FadeIn;
        // The reset must come before UpdateVolume: in state FadeIn, the leftover progress of 1
        // would start the new track at full volume.
        ResetFadeProcessAndTime();
        UpdateVolume();
        Atom_PlayCurMusic();
    } else {
        m_FadeState = EFadeState::None;
        ResetFadeProcessAndTime();
        UpdateVolume();
        Atom_StopDirect();
    }
}

void BGMusic::FinishFadeIn() {
    m_FadeState = EFadeState::None;
    UpdateVolume();
}

void BGMusic::UpdateVolume() {
    if (!m_MusicPlayer) return;
    const float progress = std::clamp(m_FadeProcess, 0.0f, 1.0f);
    // Outside a fade the factor is 1, whatever m_FadeProcess still holds. A fade-out at progress
    // 0.25 gives 0.75 of the music volume.
    float factor = 1.0f;
    if (m_FadeState == EFadeState::FadeIn) factor = progress;
    else if (m_FadeState == EFadeState::FadeOut) factor = 1.0f - progress;
    m_MusicPlayer->pVolume(factor * m_AudioSystem.pMusicVolume());
}

void BGMusic::SwitchClipAndPlay(const std::shared_ptr<ResAudioClip>& clip) {
    if (!m_MusicPlayer) return;
    m_MusicPlayer->SetCurClip(clip->pAudioClip());
    m_MusicPlayer->Play();
}

void BGMusic::DestroyOldMusic() {
    if (m_OldMusicData) m_OldMusicData->Destroy();
    m_OldMusicData.reset();
}

void BGMusic::DestroyCurMusic() {
    if (m_CurMusicData) m_CurMusicData->Destroy();
    m_CurMusicData.reset();
}

void BGMusic::ResetFadeProcessAndTime() {
    m_FadeProcess = 0.0f;
    m_FadeEscapedTime = 0.0f;
    m_FadeOutTime = MUSIC_FADE_OUT;
    m_FadeInTime = MUSIC_FADE_IN;
}

void BGMusic::ReverseFadeIn() {
    // Mirrors the progress so that the volume doesn't jump: 0.36 s into a 1.2 s fade-in, progress
    // 0.3 becomes 0.7 and the elapsed time 0.84 s. The fade-out volume is then 1 - 0.7 = 0.3, as
    // before, with 0.36 s left.
    m_FadeProcess = 1.0f - m_FadeProcess;
    m_FadeEscapedTime = m_FadeProcess * m_FadeOutTime;
    m_FadeState = EFadeState::FadeOut;
}
