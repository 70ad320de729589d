#pragma once

#include <cstdint>
#include <string>

#include "data/archive/ETaskState.h"
#include "data/config/EAchievementType.h"

/// The save archive's record of one achievement. Its own text ends in "|", so the records of a kind stand
/// separated by "||" in their list.
class AchievementArchiveInfo {
public:
    virtual ~AchievementArchiveInfo() = default;

    uint32_t pId() const { return mId; }
    void pId(uint32_t v) { mId = v; }
    /// Set from the list key the record is stored under.
    EAchievementType pAchiType() const { return mAchiType; }
    void pAchiType(EAchievementType v) { mAchiType = v; }
    ETaskState pAchiState() const { return mAchiState; }
    void pAchiState(ETaskState v) { mAchiState = v; }
    /// Progress made.
    uint32_t pNumProgress() const { return mNumProgress; }
    void pNumProgress(uint32_t v) { mNumProgress = v; }
    /// Progress needed.
    uint32_t pDenProgress() const { return mDenProgress; }
    void pDenProgress(uint32_t v) { mDenProgress = v; }

    /// id,State,num,den followed by "|".
    virtual std::string ToString() const;
    /// False for fewer than four fields (every empty piece) or a bad number; the kind is left as it is.
    bool UnSerialize(const std::string& serData);

    uint32_t mId = 0;
    EAchievementType mAchiType = EAchievementType::Unknow;
    ETaskState mAchiState = ETaskState::Null;
    uint32_t mNumProgress = 0;
    uint32_t mDenProgress = 0;
};
