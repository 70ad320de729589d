#pragma once

#include <string>
#include <vector>

/// One music class: its name and the tracks it may draw from.
class MusicClassCfg {
public:
    explicit MusicClassCfg(std::string className);

    const std::string& pClassName() const { return mClassName; }
    const std::vector<std::string>& pMusicList() const { return mMusicList; }
    void pMusicList(std::vector<std::string> value) { mMusicList = std::move(value); }

private:
    std::string mClassName;
    std::vector<std::string> mMusicList;
};
