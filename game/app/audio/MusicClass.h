#pragma once

#include "app/audio/MusicClassCollector.h"

/// The music-class table beside the background music; declared with its path but never loaded.
class MusicClass {
public:
    static constexpr const char* MUSIC_CLASS_CONFIG_PATH = "Config/MusicClass/MusicClass";

    void DoInitialize() {}
    void LoadConfigCollector() {}
    /// Empty the table.
    void DoTerminate() { mMusicClassCollector.Clear(); }

    MusicClassCollector& pCollector() { return mMusicClassCollector; }

private:
    MusicClassCollector mMusicClassCollector;
};
