#pragma once

#include <cstdint>

/// One day's reward of the monthly sign-in.
class SignInCfg {
public:
    /// The day; 1 for the first sign-in of a month.
    uint32_t pDay() const { return mDay; }
    void pDay(uint32_t v) { mDay = v; }
    uint32_t pRewardItemID() const { return mRewardItemID; }
    void pRewardItemID(uint32_t v) { mRewardItemID = v; }
    uint32_t pRewardCount() const { return mRewardCount; }
    void pRewardCount(uint32_t v) { mRewardCount = v; }
    /// Loaded; nothing reads it.
    bool pIsVipEffect() const { return mIsVipEffect; }
    void pIsVipEffect(bool v) { mIsVipEffect = v; }

    uint32_t mDay = 0;
    uint32_t mRewardItemID = 0;
    uint32_t mRewardCount = 0;
    bool mIsVipEffect = false;
};
