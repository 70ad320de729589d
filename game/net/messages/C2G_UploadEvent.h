#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/NetData.h"

/// An event upload 99999 to the game server; nothing sends it at present.
class C2G_UploadEvent : public NetData {
public:
    /// The new-player flag of the start-up exchange and the sales platform.
    C2G_UploadEvent();
    void Fields(NetFieldVisitor& visitor) override;

    /// The event name as UTF-8 with its NUL.
    void SetEvtString(const std::string& text) { SetStr16z(text, m_EventLen, m_Event); }

    uint16_t m_EventLen = 1;
    std::vector<uint8_t> m_Event{0};
    /// 1 while the player counts as new.
    uint8_t m_IsNewbie = 0;
    /// Never set.
    uint32_t m_Coin = 0;
    /// Never set.
    int32_t m_Day = 0;
    int32_t m_SPId = 0;
    int32_t m_Value1 = 0;
    int16_t m_Value2 = 0;
    int16_t m_Value3 = 0;
};
