#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "net/RawNetData.h"

/// One activity of the server's activity list (reply to 5005), as the activity table takes it; read from the
/// wire one after the other (variable length).
class ActivityInfo : public RawNetData {
public:
    int32_t SetBytes(std::span<const uint8_t> data, int32_t start) override;
    int32_t GetSize() override { return 0; }
    int32_t GetBytes(std::span<uint8_t>, int32_t) override { return GetSize(); }

    /// 0 marks an entry that is dropped.
    int32_t m_Id = 0;
    /// EActivityType.
    int32_t m_Type = 0;
    /// The item id to unlock, or the number of sign-in days.
    int32_t m_Param = 0;
    /// BtnActionType.
    uint8_t m_BtnActionType = 0;
    /// BtnAction.
    uint8_t m_BtnAction = 0;
    /// Start and end in whole seconds.
    uint64_t m_BeginTime = 0;
    uint64_t m_EndTime = 0;
    /// The reward item ids (i32 on the wire, kept as unsigned).
    std::vector<uint32_t> m_ItemType;
    /// The matching reward counts.
    std::vector<uint32_t> m_ItemValue;
    std::string m_Title;
    std::string m_TitleTips;
    std::string m_Content;
};
