#pragma once

#include <string>

#include "app/audio/ESoundType.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"

/// An audio source already on a scene object, to be wrapped as a sound of a type.
class AudioSourceContent {
public:
    AudioSourceContent(engine::AudioSource* audioSource, ESoundType type);

    engine::AudioSource* pAudioSource() const { return m_AudioSource.Get(); }
    void pAudioSource(engine::AudioSource* value) { m_AudioSource = value; }
    ESoundType pType() const { return m_Type; }
    /// "[name:<source object's name> type:<type>]".
    std::string ToString() const;

private:
    engine::Handle<engine::AudioSource> m_AudioSource;
    ESoundType m_Type;
};
