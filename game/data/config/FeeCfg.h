#pragma once

#include <cstdint>
#include <string>

/// The price and shop settings of one paid good.
class FeeCfg {
public:
    /// The price as the pages show it (looked up at load).
    const std::string& pPriceForShow() const { return mPriceForShow; }
    void pPriceForShow(std::string v) { mPriceForShow = std::move(v); }
    /// For a coin pack the diamonds the exchange costs; for every good what its grant adds to the purchase total.
    uint32_t pPriceForFee() const { return mPriceForFee; }
    void pPriceForFee(uint32_t v) { mPriceForFee = v; }
    /// A discount label (looked up at load); shown only when not empty.
    const std::string& pDiscount() const { return mDiscount; }
    void pDiscount(std::string v) { mDiscount = std::move(v); }
    /// Whether the shop lists the good.
    bool pIsInStore() const { return mIsInStore; }
    void pIsInStore(bool v) { mIsInStore = v; }
    /// A product code; nothing reads it.
    const std::string& pSPFeeCode() const { return mSPFeeCode; }
    void pSPFeeCode(std::string v) { mSPFeeCode = std::move(v); }

    std::string mPriceForShow;
    uint32_t mPriceForFee = 0;
    std::string mDiscount;
    bool mIsInStore = false;
    std::string mSPFeeCode;
};
