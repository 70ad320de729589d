#pragma once

#include <cstdint>

#include "net/NetData.h"

/// The client-switch request (5006), 4 bytes: the build's switch set. Nothing sends it.
class C2G_GetClientSwitch : public NetData {
public:
    /// The system parameter "SwitchId".
    C2G_GetClientSwitch();
    void Fields(NetFieldVisitor& visitor) override { visitor(mSwitchId); }

    int32_t mSwitchId = 0;
};
