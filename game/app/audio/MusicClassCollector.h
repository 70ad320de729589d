#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/audio/MusicClassCfg.h"

/// The table of music classes, for random tracks. It has no loader, so it stays empty.
class MusicClassCollector {
public:
    /// Element names of the table.
    struct Cfg {
        static constexpr const char* Root = "MusicClass";
        static constexpr const char* Class = "Class";
        static constexpr const char* Name = "Name";
        static constexpr const char* Music = "Music";
    };

    void Clear();
    /// A track drawn uniformly from the class; empty when the class or its tracks are missing.
    std::string GetRandomMusicClass(const std::string& musicClassName) const;
    /// A track of a class drawn uniformly; empty when there is no class.
    std::string GetRandomMusic() const;

    std::map<std::string, std::shared_ptr<MusicClassCfg>>& pMusicClassCfgDict() { return mMusicClassCfgDict; }
    std::vector<std::string>& pMusicClassNameList() { return mMusicClassNameList; }

private:
    std::map<std::string, std::shared_ptr<MusicClassCfg>> mMusicClassCfgDict;
    std::vector<std::string> mMusicClassNameList;
};
