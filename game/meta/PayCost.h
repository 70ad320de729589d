#pragma once

#include <cstdint>

/// A cost in coins and diamonds, or both together. Nothing creates one at present.
class PayCost {
public:
    bool pMix() const { return mMix; }
    void pMix(bool value) { mMix = value; }
    uint32_t pCoin() const { return mCoin; }
    void pCoin(uint32_t value) { mCoin = value; }
    uint32_t pDiamond() const { return mDiamond; }
    void pDiamond(uint32_t value) { mDiamond = value; }
    /// Paid in coins alone.
    bool pPayCoin() const { return !mMix && mCoin != 0; }
    /// Paid in diamonds alone.
    bool pPayDiamond() const { return !mMix && mDiamond != 0; }

    bool mMix = false;
    uint32_t mCoin = 0;
    uint32_t mDiamond = 0;
};
