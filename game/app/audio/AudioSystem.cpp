/*
 * Runs the audio listener, the sound effects and the background music as one unit, driven by
 * DoInit, then DoUpdate once a frame, then DoTerminate. The mute mask m_BlockType is the shared
 * state of the switches: a set bit means muted, and SetMusicOn, SetSoundOn and SetBlock pass only
 * real changes on to m_Sound. The listener either follows an attached object, copied each frame,
 * or stays where it was last put.
 */
#include "app/audio/AudioSystem.h"

#include "foundation/Singleton.h"

// The reference is handed out while this object is still being built; BGMusic only stores it and
// first uses it in DoInitialize.
AudioSystem::AudioSystem() : m_Sound(*this), m_BGMusic(*this) {}

AudioSystem& AudioSystem::instance() { return Singleton<AudioSystem>::Instance(); }

bool AudioSystem::isInstanceExist() { return Singleton<AudioSystem>::IsLoadInstance(); }

void AudioSystem::DoInit() {
    engine::GameObject* listener = engine::GameObject::Create(AUDIO_LISTEN_NAME);
    listener->transform()->SetPosition(engine::Vector3());
    listener->transform()->SetRotation(engine::Quaternion::Identity());
    listener->transform()->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    engine::GameObject::KeepAcrossLoads(listener);
    m_AudioListenerObject = listener;
    m_AudioListenerTransform = listener->transform();
    m_AudioListener = listener->AddComponent<engine::AudioListener>();
    // The order matters: the music player is created through m_Sound and hangs under the listener
    // object, so both must be ready before m_BGMusic starts.
    m_Sound.DoInitialize();
    m_BGMusic.DoInitialize();
}

void AudioSystem::DoUpdate(float deltaTime) {
    UpdateFollowObject();
    m_Sound.DoUpdate(deltaTime);
    m_BGMusic.ProcessFadeState(deltaTime);
}

void AudioSystem::DoTerminate() {
    // Teardown runs in reverse: the music gives up its player and child object before the sounds
    // and the listener go.
    m_BGMusic.DoTerminate();
    m_Sound.DoTerminate();
    if (engine::GameObject* listener = m_AudioListenerObject.Get()) engine::GameObject::Destroy(listener);
    m_AudioListenerObject.Reset();
    m_AudioListenerTransform.Reset();
    m_AudioListener.Reset();
    m_FollowObject.Reset();
}

int32_t AudioSystem::BitOf(ESoundType type) {
    switch (type) {
        case ESoundType::UI: return static_cast<int32_t>(ESoundBlockType::UI);
        case ESoundType::Game: return static_cast<int32_t>(ESoundBlockType::Game);
        case ESoundType::Music: return static_cast<int32_t>(ESoundBlockType::Music);
    }
    // A value outside the enum has no bit, so HasBit reports it as not blocked.
    return 0;
}

bool AudioSystem::HasBit(ESoundType type) const { return (static_cast<int32_t>(m_BlockType) & BitOf(type)) != 0; }

bool AudioSystem::IsBlockType(ESoundType type) const { return HasBit(type); }

void AudioSystem::SetMusicOn(bool on) {
    const int32_t bit = BitOf(ESoundType::Music);
    const int32_t mask = static_cast<int32_t>(m_BlockType);
    // Acts only when the bit really changes, so repeated calls send nothing to m_Sound. Turning
    // music on with mask 7 leaves 7 & ~4 = 3.
    if (on && (mask & bit)) {
        m_BlockType = static_cast<ESoundBlockType>(mask & ~bit);
        m_Sound.SetSoundBlock(ESoundType::Music, false);
    } else if (!on && !(mask & bit)) {
        m_BlockType = static_cast<ESoundBlockType>(mask | bit);
        m_Sound.SetSoundBlock(ESoundType::Music, true);
    }
}

void AudioSystem::SetSoundOn(bool on) {
    for (ESoundType type : {ESoundType::UI, ESoundType::Game}) {
        const int32_t bit = BitOf(type);
        // The mask is read again for each type, so the second step keeps the first one's change:
        // switching sound off from 0 gives 1 for UI, then 3 with Game.
        const int32_t mask = static_cast<int32_t>(m_BlockType);
        if (!on && !(mask & bit)) {
            m_BlockType = static_cast<ESoundBlockType>(mask | bit);
            m_Sound.SetSoundBlock(type, true);
        } else if (on && (mask & bit)) {
            m_BlockType = static_cast<ESoundBlockType>(mask & ~bit);
            m_Sound.SetSoundBlock(type, false);
        }
    }
}

void AudioSystem::SetBlock(ESoundBlockType block) {
    const ESoundBlockType before = m_BlockType;
    m_BlockType = block;
    for (ESoundType type : {ESoundType::UI, ESoundType::Game, ESoundType::Music}) {
        const int32_t bit = BitOf(type);
        const bool was = (static_cast<int32_t>(before) & bit) != 0;
        const bool now = (static_cast<int32_t>(block) & bit) != 0;
        // Only types whose bit differs are told. Going from All (7) to ExceptMusic (3) changes bit
        // 4 alone, so just the music is unmuted.
        if (was != now) m_Sound.SetSoundBlock(type, now);
    }
}

void AudioSystem::UpdateListenerBlock(ESoundType type, bool block) { m_Sound.SetSoundBlock(type, block); }

void AudioSystem::AttachListener(engine::GameObject* target) {
    m_FollowObject = target;
    engine::Transform* ears = m_AudioListenerTransform.Get();
    // The pose is copied at once instead of waiting for the next DoUpdate. A null target ends the
    // following but leaves the listener in place, whereas DetachListener moves it back to the
    // origin.
    if (target && ears && m_AudioListener) {
        ears->SetPosition(target->transform()->Position());
        ears->SetRotation(target->transform()->Rotation());
    }
}

void AudioSystem::DetachListener() {
    m_FollowObject.Reset();
    if (engine::Transform* ears = m_AudioListenerTransform.Get()) {
        ears->SetPosition(engine::Vector3());
        ears->SetRotation(engine::Quaternion::Identity());
    }
}

void AudioSystem::UpdateFollowObject() {
    engine::Transform* ears = m_AudioListenerTransform.Get();
    engine::GameObject* target = m_FollowObject.Get();
    // When the followed object can no longer be resolved, the listener keeps its last pose.
    if (!m_AudioListenerObject || !ears || !target) return;
    ears->SetPosition(target->transform()->Position());
    ears->SetRotation(target->transform()->Rotation());
}

void AudioSystem::SetVolume(float val) { engine::AudioListener::SetVolume(val); }

void AudioSystem::Pause(bool pause) { engine::AudioListener::SetPaused(pause); }

void AudioSystem::DoFocusChanged(bool focusStatus) { SetVolume(focusStatus ? 1.0f : 0.0f); }
