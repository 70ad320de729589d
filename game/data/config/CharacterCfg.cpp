/*
 * Maps a level, counted from 1, to its entry in the level list, clamping levels outside it.
 */
#include "data/config/CharacterCfg.h"

#include <string>

#include "engine/core/Log.h"

const CharacterLevelInfo& CharacterCfg::GetLevelInfo(uint32_t level) const {
    static const CharacterLevelInfo kNone;
    // Must come first, since front() and back() below need an element.
    if (mLevelList.empty()) {
        engine::Log::Error("Character level " + std::to_string(level) + " asked of an empty level list");
        return kNone;
    }
    if (level == 0) {
        engine::Log::Error("Character level 0 asked, level 1 used");
        return mLevelList.front();
    }
    if (level > mLevelList.size()) {
        engine::Log::Error("Character level " + std::to_string(level) + " past the level list of " +
                           std::to_string(mLevelList.size()) + ", the last used");
        return mLevelList.back();
    }
    // Position decides, not the entry's mLevel: level 3 reads index 2.
    return mLevelList[level - 1];
}
