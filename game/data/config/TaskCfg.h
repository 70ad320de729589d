#pragma once

#include <cstdint>
#include <string>

#include "data/config/EDailyTaskType.h"

/// One daily task of the catalogue.
class TaskCfg {
public:
    /// Task 2000 is the day's total task.
    uint32_t pId() const { return mId; }
    void pId(uint32_t v) { mId = v; }
    EDailyTaskType pType() const { return mType; }
    void pType(EDailyTaskType v) { mType = v; }
    /// The task's level, by which the daily draw picks tasks.
    uint8_t pStarCnt() const { return mStarCnt; }
    void pStarCnt(uint8_t v) { mStarCnt = v; }
    const std::string& pName() const { return mName; }
    void pName(std::string v) { mName = std::move(v); }
    /// The description text, formatted with mCond1 at load.
    const std::string& pDesc() const { return mDesc; }
    void pDesc(std::string v) { mDesc = std::move(v); }
    int32_t pAward_Coin() const { return mAward_Coin; }
    void pAward_Coin(int32_t v) { mAward_Coin = v; }
    /// When above 0 paid instead of the coins.
    int32_t pAward_Diamond() const { return mAward_Diamond; }
    void pAward_Diamond(int32_t v) { mAward_Diamond = v; }
    /// The goal count.
    int32_t pCond1() const { return mCond1; }
    void pCond1(int32_t v) { mCond1 = v; }
    int32_t pCond2() const { return mCond2; }
    void pCond2(int32_t v) { mCond2 = v; }
    int32_t pCond3() const { return mCond3; }
    void pCond3(int32_t v) { mCond3 = v; }
    int32_t pCond4() const { return mCond4; }
    void pCond4(int32_t v) { mCond4 = v; }

    uint32_t mId = 0;
    EDailyTaskType mType = EDailyTaskType::Unknow;
    uint8_t mStarCnt = 0;
    std::string mName;
    std::string mDesc;
    int32_t mAward_Coin = 0;
    int32_t mAward_Diamond = 0;
    int32_t mCond1 = 0;
    int32_t mCond2 = 0;
    int32_t mCond3 = 0;
    int32_t mCond4 = 0;
};
