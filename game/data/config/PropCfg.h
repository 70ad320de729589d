#pragma once

#include <cstdint>

/// The record of a prop row: the consumables (HP vial, endless ticket, shield, ultimate, race props).
class PropCfg {
public:
    /// The prop's kind; kept, nothing reads it.
    uint32_t pPropType() const { return mPropType; }
    void pPropType(uint32_t v) { mPropType = v; }
    /// A parameter of the prop; kept, nothing reads it.
    float pPropParam_1() const { return mPropParam_1; }
    void pPropParam_1(float v) { mPropParam_1 = v; }
    uint32_t pCost_Coin() const { return mCost_Coin; }
    void pCost_Coin(uint32_t v) { mCost_Coin = v; }
    uint32_t pCost_Diamond() const { return mCost_Diamond; }
    void pCost_Diamond(uint32_t v) { mCost_Diamond = v; }

    uint32_t mPropType = 0;
    float mPropParam_1 = 0.0f;
    uint32_t mCost_Coin = 0;
    uint32_t mCost_Diamond = 0;
};
