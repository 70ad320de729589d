#pragma once

#include <cstdint>
#include <memory>

#include "data/config/FeeCfg.h"

/// The record of a currency pack: an amount of coins or diamonds for a price.
class CurrencyGoodsCfg {
public:
    /// 2: bought; any other value: exchanged for diamonds.
    uint32_t pCostType() const { return mCostType; }
    void pCostType(uint32_t v) { mCostType = v; }
    /// The coins (coin pack) or diamonds (diamond pack) the pack gives.
    uint32_t pCurrencyCount() const { return mCurrencyCount; }
    void pCurrencyCount(uint32_t v) { mCurrencyCount = v; }
    const std::shared_ptr<const FeeCfg>& pFeeCfg() const { return feeCfg; }
    void pFeeCfg(std::shared_ptr<const FeeCfg> v) { feeCfg = std::move(v); }

    uint32_t mCostType = 1;
    uint32_t mCurrencyCount = 0;
    std::shared_ptr<const FeeCfg> feeCfg;
};
