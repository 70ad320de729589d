/*
 * Pairs a clip name with its sound type, prints the pair for log messages and compares two pairs
 * by value.
 */
#include "app/audio/SoundContent.h"

#include "foundation/ConvertHelper.h"

SoundContent::SoundContent(std::string name, ESoundType type) : m_Name(std::move(name)), m_Type(type) {}

std::string SoundContent::ToString() const {
    return "[name:" + m_Name + " type:" + KivoUtility::ConvertHelper::EnumToString(m_Type) + "]";
}

bool SoundContent::IsEqual(const SoundContent& other) const { return m_Type == other.m_Type && m_Name == other.m_Name; }
