#pragma once

#include <cstdint>

/// The save archive's record of one skill.
class SkillArchiveInfo {
public:
    uint32_t pId() const { return mId; }
    void pId(uint32_t v) { mId = v; }
    /// 0 until the skill is learned.
    uint32_t pLvl() const { return mLvl; }
    void pLvl(uint32_t v) { mLvl = v; }

    uint32_t mId = 0;
    uint32_t mLvl = 0;
};
