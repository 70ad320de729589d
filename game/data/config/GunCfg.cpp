#include "data/config/GunCfg.h"

#include <cmath>

CarBaseParam GunCfg::GetCarBaseParam(bool trialLent, bool owned, const std::array<uint32_t, 4>& levels) const {
    CarBaseParam param;
    if (!trialLent && !owned) return param;
    // The lent trial gun drives as if every parameter were at level 10.
    auto level = [&](size_t i) { return trialLent ? 10 : static_cast<int32_t>(levels[i]); };
    // The race takes the power in double from the float base and keeps the result as float.
    auto grow = [](float init, float inc, int32_t lv) {
        return static_cast<float>(init * std::pow(static_cast<double>(1.0f + inc), lv - 1));
    };
    param.mBaseSpeed = grow(mR_SpeedParam_Init, mR_SpeedParam_Inc, level(0));
    param.mBaseNo2 = grow(mR_No2Param_Init, mR_No2Param_Inc, level(1));
    param.mBaseAcc = grow(mR_AccParam_Init, mR_AccParam_Inc, level(2));
    param.mBaseDrift_1 = grow(mR_DriftParam_Init, mR_DriftParam_Inc, level(3));
    param.mBaseDrift_2 = grow(mR_DriftParam_2_Init, mR_DriftParam_2_Inc, level(3));
    return param;
}
