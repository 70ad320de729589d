/*
 * Wraps one engine audio source and keeps the game's own copy of its settings, which the create
 * calls push into the source through InitSource. Nearly every method asks Source() first and does
 * nothing, or returns a default, when the source is gone, so a sound may outlive its source. Two
 * ownership flags, set at creation, decide what Destroy removes. One of the create calls has to
 * run before playback or volume calls have any effect.
 */
#include "app/audio/ObjSound.h"

#include "app/audio/AudioSystem.h"
#include "app/audio/ResAudioClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClock.h"

ObjSound::ObjSound() = default;

// Both create calls store the handles and flags first, because InitSource reads m_IsSourceManaged
// to choose the direction in which mute and loop are copied.
bool ObjSound::CreateManaged(engine::AudioSource* source, ESoundType soundType, bool objManaged) {
    if (!source) return false;
    m_AudioSource = source;
    m_SoundObject = source->gameObject();
    m_IsSourceManaged = true;
    m_IsObjManaged = objManaged;
    m_SoundType = soundType;
    return InitSource();
}

bool ObjSound::CreateNotManaged(engine::AudioSource* source, ESoundType soundType) {
    if (!source) return false;
    m_AudioSource = source;
    m_SoundObject = source->gameObject();
    m_IsSourceManaged = false;
    m_IsObjManaged = false;
    m_SoundType = soundType;
    return InitSource();
}

// Running this again on a live sound puts the volume back to the system's sound volume, so a
// factor applied after creation is lost.
bool ObjSound::InitSource() {
    engine::AudioSource* source = Source();
    if (!source) return false;
    source->SetVolume(AudioSystem::isInstanceExist() ? AudioSystem::instance().pSoundVolume() : 1.0f);
    source->SetPlayOnAwake(false);
    source->SetBypassEffects(false);
    source->SetVelocityUpdateMode(engine::AudioVelocityUpdateMode::Auto);
    source->SetIgnoreListenerVolume(false);
    source->SetDopplerLevel(0.0f);
    source->SetSpread(0.0f);
    source->SetRolloffMode(engine::AudioRolloffMode::Linear);
    source->SetIgnoreListenerPause(m_IgnorePauseByGame);
    source->SetPriority(m_Priority);
    // An owned source takes mute and loop from this object. A wrapped one was set up in the scene,
    // so its values are read back and the getters agree with it.
    if (m_IsSourceManaged) {
        source->SetMute(m_Mute);
        source->SetLoop(m_Loop);
    } else {
        m_Mute = source->Mute();
        m_Loop = source->Loop();
    }
    source->SetPitch(m_Pitch);
    source->SetMinDistance(m_MinDistance);
    source->SetMaxDistance(m_MaxDistance);
    return true;
}

void ObjSound::SetResAudioClip(std::shared_ptr<ResAudioClip> resAudioClip) {
    m_ResAudioClip = std::move(resAudioClip);
    if (m_ResAudioClip && Source()) Source()->SetClip(m_ResAudioClip->pAudioClip());
}

// Changes only what the source plays; m_ResAudioClip stays as it was.
void ObjSound::SetCurClip(std::shared_ptr<engine::AudioClip> clip) {
    if (Source()) Source()->SetClip(std::move(clip));
}

void ObjSound::EjectClip() {
    if (Source()) Source()->SetClip(nullptr);
}

// A delay goes through the audio clock: with 0.5 seconds at clock time 12.0 the start is scheduled
// for 12.5. The enabled check applies only to the immediate start.
void ObjSound::Play() {
    engine::AudioSource* source = Source();
    if (!source) return;
    if (m_PlayDelaySecond > 0.0f) {
        source->PlayScheduled(engine::AudioClock::Now() + m_PlayDelaySecond);
    } else if (source->IsEnabled()) {
        source->Play();
    }
}

// Goes through Play, so a set delay counts again on each restart.
void ObjSound::ContinuePlay() {
    if (Source() && !Source()->IsPlaying()) Play();
}

void ObjSound::Stop() {
    if (Source()) Source()->Stop();
}

void ObjSound::Pause() {
    if (Source()) Source()->Pause();
}

// Blocking and muting share m_Mute, so the last call of either wins.
void ObjSound::SetBlock(bool block) {
    if (Source()) pMute(block);
}

// For a wrapped source this moves the scene object that carries it.
void ObjSound::SetPosition(engine::Vector3 position) {
    if (engine::GameObject* object = m_SoundObject.Get()) object->transform()->SetPosition(position);
}

bool ObjSound::IsValid() const { return Source() != nullptr; }

// Needs the handles until the owned parts are gone, and resets them afterwards, so a second call
// finds nothing to destroy. A source or object that is not owned stays in the scene.
void ObjSound::Destroy() {
    m_ResAudioClip.reset();
    if (engine::AudioSource* source = Source(); source && m_IsSourceManaged) engine::GameObject::Destroy(source);
    m_AudioSource.Reset();
    if (engine::GameObject* object = m_SoundObject.Get(); object && m_IsObjManaged) engine::GameObject::Destroy(object);
    m_SoundObject.Reset();
}

// The setters from here to pPriority store the value even without a source, so the getter still
// returns what was set.
void ObjSound::pLoop(bool value) {
    m_Loop = value;
    if (Source()) Source()->SetLoop(value);
}

void ObjSound::pMute(bool value) {
    m_Mute = value;
    if (Source()) Source()->SetMute(value);
}

void ObjSound::pPitch(float value) {
    m_Pitch = value;
    if (Source()) Source()->SetPitch(value);
}

void ObjSound::pMinDistance(float value) {
    m_MinDistance = value;
    if (Source()) Source()->SetMinDistance(value);
}

void ObjSound::pMaxDistance(float value) {
    m_MaxDistance = value;
    if (Source()) Source()->SetMaxDistance(value);
}

void ObjSound::pIgnorePauseByGame(bool value) {
    m_IgnorePauseByGame = value;
    if (Source()) Source()->SetIgnoreListenerPause(value);
}

void ObjSound::pPriority(int32_t value) {
    m_Priority = value;
    if (Source()) Source()->SetPriority(value);
}

float ObjSound::pVolume() const { return Source() ? Source()->Volume() : 1.0f; }

// Volume has no field here; without a source the value is dropped.
void ObjSound::pVolume(float value) {
    if (Source()) Source()->SetVolume(value);
}

float ObjSound::pSpatialBlend() const { return Source() ? Source()->SpatialBlend() : 0.0f; }

void ObjSound::pSpatialBlend(float value) {
    if (Source()) Source()->SetSpatialBlend(value);
}

engine::AudioRolloffMode ObjSound::pRolloffMode() const {
    return Source() ? Source()->RolloffMode() : engine::AudioRolloffMode::Linear;
}

void ObjSound::pRolloffMode(engine::AudioRolloffMode value) {
    if (Source()) Source()->SetRolloffMode(value);
}

bool ObjSound::pIsPlaying() const { return Source() && Source()->IsPlaying(); }

std::shared_ptr<engine::AudioClip> ObjSound::pClip() const { return Source() ? Source()->Clip() : nullptr; }

float ObjSound::pCurTime() const { return Source() ? Source()->Time() : 0.0f; }

// A sound that was never started counts as finished, since its position is 0. An auto-destroy
// sound therefore has to be played before the next update pass looks at it.
bool ObjSound::pIsFinish() const {
    engine::AudioSource* source = Source();
    if (!source || !source->Clip()) return true;
    if (source->Loop() || source->IsPlaying()) return false;
    // Tells a pause from an end: in a clip of 48000 samples, stopped at 12000 means paused and not
    // finished, while 0 or 48000 means finished.
    int64_t position = source->TimeSamples();
    return !(position > 0 && position < source->Clip()->Samples());
}
