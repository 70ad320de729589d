/*
 * Pairs a handle to an audio source with its sound type. The handle is resolved when ToString
 * runs, so a source or object that can't be reached prints as "null".
 */
#include "app/audio/AudioSourceContent.h"

#include "engine/core/GameObject.h"
#include "foundation/ConvertHelper.h"

AudioSourceContent::AudioSourceContent(engine::AudioSource* audioSource, ESoundType type)
    : m_AudioSource(audioSource), m_Type(type) {}

std::string AudioSourceContent::ToString() const {
    engine::AudioSource* source = m_AudioSource.Get();
    std::string name = source && source->gameObject() ? source->gameObject()->Name() : "null";
    return "[name:" + name + " type:" + KivoUtility::ConvertHelper::EnumToString(m_Type) + "]";
}
