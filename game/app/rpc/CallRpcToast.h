#pragma once

#include <cstdint>
#include <string>

#include "app/rpc/EToastType.h"

/// One native toast as the host would show it.
class CallRpcToast {
public:
    std::string mText;
    /// Display time in the host's unit.
    int32_t mTimes = 2000;
    EToastType mShowPos = EToastType::Mid;
};
