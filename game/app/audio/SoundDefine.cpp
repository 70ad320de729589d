#include "app/audio/SoundDefine.h"

#include "app/audio/SoundContent.h"

std::string SoundDefine::GetSoundResPath(const std::string& name, ESoundType type) {
    auto index = static_cast<size_t>(type);
    // A type outside the table has no folder; the name alone then finds nothing.
    return (index < RES_PATH.size() ? std::string(RES_PATH[index]) : std::string()) + name;
}

std::string SoundDefine::GetSoundResPath(const SoundContent& content) {
    return GetSoundResPath(content.pName(), content.pType());
}
