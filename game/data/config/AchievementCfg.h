#pragma once

#include <cstdint>
#include <string>

#include "data/config/EAchievementType.h"

/// One achievement of the catalogue.
class AchievementCfg {
public:
    uint32_t pId() const { return mId; }
    void pId(uint32_t v) { mId = v; }
    EAchievementType pType() const { return mType; }
    void pType(EAchievementType v) { mType = v; }
    /// The stage within its kind, 1 first.
    uint8_t pStep() const { return mStep; }
    void pStep(uint8_t v) { mStep = v; }
    /// The name text, looked up at load.
    const std::string& pName() const { return mName; }
    void pName(std::string v) { mName = std::move(v); }
    /// The description text, formatted at load.
    const std::string& pDesc() const { return mDesc; }
    void pDesc(std::string v) { mDesc = std::move(v); }
    /// Points counted in the page's total once finished.
    uint32_t pPointCnt() const { return mPointCnt; }
    void pPointCnt(uint32_t v) { mPointCnt = v; }
    int32_t pAward_Coin() const { return mAward_Coin; }
    void pAward_Coin(int32_t v) { mAward_Coin = v; }
    /// When above 0 paid instead of the coins.
    int32_t pAward_Diamond() const { return mAward_Diamond; }
    void pAward_Diamond(int32_t v) { mAward_Diamond = v; }
    /// The goal; for FinishMission a mission id.
    uint32_t pCond1() const { return mCond1; }
    void pCond1(uint32_t v) { mCond1 = v; }

    uint32_t mId = 0;
    /// Nothing loads or reads it.
    uint32_t mNextId = 0;
    EAchievementType mType = EAchievementType::Unknow;
    uint8_t mStep = 0;
    std::string mName;
    std::string mDesc;
    uint32_t mPointCnt = 0;
    int32_t mAward_Coin = 0;
    int32_t mAward_Diamond = 0;
    uint32_t mCond1 = 0;
};
