#pragma once

#include <string>

#include "app/audio/ESoundType.h"

/// A clip to load by name from the folder of its sound type.
class SoundContent {
public:
    SoundContent(std::string name, ESoundType type);

    const std::string& pName() const { return m_Name; }
    void pName(std::string value) { m_Name = std::move(value); }
    ESoundType pType() const { return m_Type; }
    /// "[name:<name> type:<type>]".
    std::string ToString() const;
    /// Same type and equal names.
    bool IsEqual(const SoundContent& other) const;

private:
    std::string m_Name;
    ESoundType m_Type;
};
