#pragma once

#include <cstdint>
#include <string>

#include "data/config/ERaceMode.h"

/// The record of a mission row: which scene is raced in which mode, over how many laps, with which
/// timers, star conditions, awards and recommended power. Chapter missions have ids below 1000 and the
/// mission after N is N + 1; the endless maps are 1000 to 1002.
class MissionCfg {
public:
    uint32_t pChapterID() const { return mChapterID; }
    void pChapterID(uint32_t v) { mChapterID = v; }
    /// The number inside the chapter; pages show "chapter-number".
    uint32_t pMissionShowId() const { return mMissionShowId; }
    void pMissionShowId(uint32_t v) { mMissionShowId = v; }
    bool pIsBoss() const { return mIsBoss; }
    void pIsBoss(bool v) { mIsBoss = v; }
    /// One of the endless-mode maps.
    bool pIsEndless() const { return mIsEndless; }
    void pIsEndless(bool v) { mIsEndless = v; }
    /// A copy of the archive's lock flag (MissionCfgMgr::RefreshIsLock).
    bool pIsLock() const { return mIsLock; }
    void pIsLock(bool v) { mIsLock = v; }
    /// The sprite name of the chapter's title image.
    const std::string& pChapterTitle() const { return mChapterTitle; }
    void pChapterTitle(std::string v) { mChapterTitle = std::move(v); }
    /// The text key of the chapter's description.
    const std::string& pChapterDesc() const { return mChapterDesc; }
    void pChapterDesc(std::string v) { mChapterDesc = std::move(v); }
    /// Stars collected over all missions that unlock this one.
    uint32_t pNeedStarCnt() const { return mNeedStarCnt; }
    void pNeedStarCnt(uint32_t v) { mNeedStarCnt = v; }
    /// Stars the previous mission must have.
    uint32_t pNeedPreMissionStarCnt() const { return mNeedPreMissionStarCnt; }
    void pNeedPreMissionStarCnt(uint32_t v) { mNeedPreMissionStarCnt = v; }
    /// The race scene ("shouji01" to "shouji05").
    const std::string& pSceneName() const { return mSceneName; }
    void pSceneName(std::string v) { mSceneName = std::move(v); }
    bool pIsBackwardScene() const { return mIsBackwardScene; }
    void pIsBackwardScene(bool v) { mIsBackwardScene = v; }
    /// The race mode as named in the row.
    const std::string& pRaceModeString() const { return mRaceMode; }
    void pRaceModeString(std::string v) { mRaceMode = std::move(v); }
    /// The race mode of the name, compared exactly; None for any other name.
    ERaceMode pRealRaceMode() const;
    int32_t pTotalLap() const { return mTotalLap; }
    void pTotalLap(int32_t v) { mTotalLap = v; }
    /// Seconds: the time limit of a time-limit race, the interval between eliminations.
    float pDeadline() const { return mDeadline; }
    void pDeadline(float v) { mDeadline = v; }
    int32_t pWeatherResId() const { return mWeatherResId; }
    void pWeatherResId(int32_t v) { mWeatherResId = v; }
    /// The text of the first star condition's key, or the key when that text is empty.
    std::string pStarCond1Desc() const;
    void pStarCond1Desc(std::string key) { mStarCond1Desc = std::move(key); }
    std::string pStarCond2Desc() const;
    void pStarCond2Desc(std::string key) { mStarCond2Desc = std::move(key); }
    /// The text of the third key formatted with mStarCond3Seconds, or the key when that is empty.
    std::string pStarCond3Desc() const;
    void pStarCond3Desc(std::string key) { mStarCond3Desc = std::move(key); }
    float pStarCond3Seconds() const { return mStarCond3Seconds; }
    void pStarCond3Seconds(float v) { mStarCond3Seconds = v; }
    float pTimeLimit() const { return mTimeLimit; }
    void pTimeLimit(float v) { mTimeLimit = v; }
    int32_t pFirstPassAwardCoin() const { return mFirstPassAwardCoin; }
    void pFirstPassAwardCoin(int32_t v) { mFirstPassAwardCoin = v; }
    int32_t pFirstPassAwardFragment() const { return mFirstPassAwardFragment; }
    void pFirstPassAwardFragment(int32_t v) { mFirstPassAwardFragment = v; }
    int32_t pCommonAwardCoin() const { return mCommonAwardCoin; }
    void pCommonAwardCoin(int32_t v) { mCommonAwardCoin = v; }
    int32_t pFirstPassAwardCrystal() const { return mFirstPassAwardCrystal; }
    void pFirstPassAwardCrystal(int32_t v) { mFirstPassAwardCrystal = v; }
    int32_t pCommonAwardCrystal() const { return mCommonAwardCrystal; }
    void pCommonAwardCrystal(int32_t v) { mCommonAwardCrystal = v; }
    const std::string& pDesc() const { return mDesc; }
    void pDesc(std::string v) { mDesc = std::move(v); }
    /// The recommended gun power.
    uint32_t pBetterDPS() const { return mBetterDPS; }
    void pBetterDPS(uint32_t v) { mBetterDPS = v; }
    /// The text of the chapter title key, or the key.
    std::string pRealChapterTitle() const;
    /// The text of the chapter description key, or the key.
    std::string pRealChapterDesc() const;

    uint32_t mChapterID = 0;
    uint32_t mMissionShowId = 0;
    bool mIsBoss = false;
    bool mIsEndless = false;
    bool mIsLock = true;
    std::string mChapterTitle;
    std::string mChapterDesc;
    uint32_t mNeedStarCnt = 0;
    uint32_t mNeedPreMissionStarCnt = 0;
    std::string mSceneName;
    bool mIsBackwardScene = false;
    std::string mRaceMode;
    int32_t mTotalLap = 1;
    float mDeadline = 0.0f;
    int32_t mWeatherResId = 0;
    std::string mStarCond1Desc;
    std::string mStarCond2Desc;
    std::string mStarCond3Desc;
    /// 100 when the row has no third condition, 0 when it has one without seconds.
    float mStarCond3Seconds = 100.0f;
    float mTimeLimit = 100.0f;
    int32_t mFirstPassAwardCoin = 0;
    int32_t mFirstPassAwardFragment = 0;
    int32_t mCommonAwardCoin = 0;
    int32_t mFirstPassAwardCrystal = 0;
    int32_t mCommonAwardCrystal = 0;
    /// Not read: the row's Desc goes to the ItemInfo.
    std::string mDesc;
    uint32_t mBetterDPS = 0;
};
