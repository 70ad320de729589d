#pragma once

#include <array>
#include <string>

#include "app/audio/ESoundType.h"

class SoundContent;

/// Where the clips of each sound type live.
class SoundDefine {
public:
    /// Resource folder per sound type, in type order.
    static constexpr std::array<const char*, 3> RES_PATH = {"Audio/UI/", "Audio/Game/", "Audio/Music/"};

    /// Folder of the type followed by the name.
    static std::string GetSoundResPath(const std::string& name, ESoundType type);
    static std::string GetSoundResPath(const SoundContent& content);
};
