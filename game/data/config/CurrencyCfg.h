#pragma once

#include <cstdint>

/// The record of a currency row.
class CurrencyCfg {
public:
    /// An exchange rate; kept, nothing reads it.
    uint32_t pRateExchange() const { return mRateExchange; }
    void pRateExchange(uint32_t v) { mRateExchange = v; }

    uint32_t mRateExchange = 0;
};
