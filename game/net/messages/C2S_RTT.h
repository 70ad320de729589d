#pragma once

#include <cstdint>

#include "net/NetData.h"

/// The round-trip probe's request.
class C2S_RTT : public NetData {
public:
    void Fields(NetFieldVisitor& visitor) override { visitor(m_Seq); }

    /// Always 0.
    int32_t m_Seq = 0;
};
