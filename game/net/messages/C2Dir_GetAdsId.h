#pragma once

#include <cstdint>

#include "net/NetData.h"

/// An ad-id request to the directory server; nothing sends it.
class C2Dir_GetAdsId : public NetData {
public:
    void Fields(NetFieldVisitor& visitor) override { visitor(mGetType); }

    /// Never set.
    int32_t mGetType = 0;
};
