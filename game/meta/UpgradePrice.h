#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "foundation/EPayType.h"

/// The price of one upgrade step: what it is paid in and how much. Prices that grow by a factor sum
/// 1 + inc in single precision and take the power and the product in double precision, truncated toward 0.
class UpgradePrice {
public:
    /// truncate(init x (1 + inc)^exponent), held to 32 bits.
    static uint32_t Grow(uint32_t init, float inc, uint32_t exponent) {
        const double factor = static_cast<double>(1.0f + inc);
        const double price = static_cast<double>(init) * std::pow(factor, static_cast<double>(exponent));
        if (!(price >= 0.0)) return 0;
        if (price >= static_cast<double>(std::numeric_limits<uint32_t>::max())) return std::numeric_limits<uint32_t>::max();
        return static_cast<uint32_t>(price);
    }
    /// The price as the signed change the wallet takes; a price past 2^31 - 1 is no payable change (0).
    int32_t Change() const {
        return mCount <= static_cast<uint32_t>(std::numeric_limits<int32_t>::max()) ? -static_cast<int32_t>(mCount) : 0;
    }

    EPayType mPayType = EPayType::Coin;
    uint32_t mCount = 0;
};
