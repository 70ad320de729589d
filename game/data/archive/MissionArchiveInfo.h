#pragma once

#include <cstdint>

/// The save archive's record of one mission. Readers change the lock flag and the stars directly.
class MissionArchiveInfo {
public:
    uint32_t pId() const { return mId; }
    void pId(uint32_t v) { mId = v; }
    uint32_t pChapterId() const { return mChapterId; }
    void pChapterId(uint32_t v) { mChapterId = v; }
    /// 1 locked, 0 unlocked.
    uint32_t pIsLock() const { return mIsLock; }
    void pIsLock(uint32_t v) { mIsLock = v; }
    /// Stars earned, 0 to 3.
    uint32_t pStarCnt() const { return mStarCnt; }
    void pStarCnt(uint32_t v) { mStarCnt = v; }
    /// Best finishing time in seconds.
    float pFinishBestTime() const { return mFinishBestTime; }
    void pFinishBestTime(float v) { mFinishBestTime = v; }

    uint32_t mId = 0;
    uint32_t mChapterId = 0;
    uint32_t mIsLock = 0;
    uint32_t mStarCnt = 0;
    float mFinishBestTime = 0.0f;
};
