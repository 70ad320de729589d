#pragma once

#include <cstdint>

class ItemSystem;
class PlayerArchiveMgr;

/// What the status and gather uploads report of the player's achievements.
class AchievementPoints {
public:
    /// The configured points of every achievement record in state Finish or GetAward; records without a row
    /// are skipped, 0 without an archive.
    static uint32_t Finished(const PlayerArchiveMgr& archive, ItemSystem& items);
};
