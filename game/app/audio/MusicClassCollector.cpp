/*
 * Draws random tracks in two steps: a class name from the list, then a track through the
 * dictionary. The two containers are filled separately, so a listed name without a dictionary
 * entry yields an empty string.
 */
#include "app/audio/MusicClassCollector.h"

#include "foundation/RandomHelper.h"

void MusicClassCollector::Clear() {
    mMusicClassCfgDict.clear();
    mMusicClassNameList.clear();
}

std::string MusicClassCollector::GetRandomMusicClass(const std::string& musicClassName) const {
    auto it = mMusicClassCfgDict.find(musicClassName);
    if (it == mMusicClassCfgDict.end() || !it->second) return {};
    const auto& list = it->second->pMusicList();
    if (list.empty()) return {};
    // Relies on NextInt leaving out its upper bound: for 3 tracks the index must be 0, 1 or 2. The
    // empty check above guarantees at least one.
    return list[KivoUtility::RandomHelper::NextInt(0, static_cast<int32_t>(list.size()))];
}

std::string MusicClassCollector::GetRandomMusic() const {
    if (mMusicClassNameList.empty()) return {};
    int32_t index = KivoUtility::RandomHelper::NextInt(0, static_cast<int32_t>(mMusicClassNameList.size()));
    return GetRandomMusicClass(mMusicClassNameList[index]);
}
