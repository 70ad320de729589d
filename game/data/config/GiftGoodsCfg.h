#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/config/FeeCfg.h"
#include "data/config/RewardUnit.h"

/// The record of a gift pack: coins, diamonds and a list of items for a price.
class GiftGoodsCfg {
public:
    uint32_t pCoinsReward() const { return mCoinsReward; }
    void pCoinsReward(uint32_t v) { mCoinsReward = v; }
    uint32_t pDiamondReward() const { return mDiamondReward; }
    void pDiamondReward(uint32_t v) { mDiamondReward = v; }
    /// The items in list order.
    const std::vector<RewardUnit>& pItemReward() const { return mItemReward; }
    void pItemReward(std::vector<RewardUnit> v) { mItemReward = std::move(v); }
    const std::shared_ptr<const FeeCfg>& pFeeCfg() const { return feeCfg; }
    void pFeeCfg(std::shared_ptr<const FeeCfg> v) { feeCfg = std::move(v); }

    uint32_t mCoinsReward = 0;
    uint32_t mDiamondReward = 0;
    std::vector<RewardUnit> mItemReward;
    std::shared_ptr<const FeeCfg> feeCfg;
};
