#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "net/NetData.h"
#include "net/RawNetData.h"

/// A request with the layout of the activity-list request: i32, u8, i32.
class SampleRequest : public NetData {
public:
    void Fields(NetFieldVisitor& v) override
    {
        v(m_SpId);
        v(m_Lang);
        v(m_VersionCode);
    }
    int32_t m_SpId = 0;
    uint8_t m_Lang = 0;
    int32_t m_VersionCode = 0;
};

/// A request holding an optional array, a fixed 16-byte field, a utf16[34] name and a nested head-like record.
class SampleArrays : public SampleRequest {
public:
    void Fields(NetFieldVisitor& v) override
    {
        SampleRequest::Fields(v);
        v(m_Optional);
        v(m_Check);
        v(m_Name);
        v(m_Inner);
    }
    std::vector<int16_t> m_Optional;
    std::array<uint8_t, 16> m_Check{};
    std::array<uint8_t, 34> m_Name{};
    SampleRequest m_Inner;
};

/// A reply unit: u16 id and a str16 name.
class SampleUnit : public RawNetData {
public:
    int32_t SetBytes(std::span<const uint8_t> data, int32_t start) override
    {
        SetBytesParam p(start);
        m_Id = Raw_SetBytes_UShort(data, p);
        Raw_SetBytes_Str16(data, p, m_Name);
        return Finish(p);
    }
    uint16_t m_Id = 0;
    std::string m_Name = "none";
};

/// A reply: bool8, i64, a list16 of units, a list8 of i32 and a u8 length with that many bytes.
class SampleReply : public RawNetData {
public:
    int32_t SetBytes(std::span<const uint8_t> data, int32_t start) override
    {
        SetBytesParam p(start);
        m_Flag = Raw_SetBytes_Byte(data, p) != 0;
        m_Big = Raw_SetBytes_Int64(data, p);
        Raw_SetBytes_List16(data, p, m_Units);
        Raw_SetBytes_List8(data, p, m_Values);
        int32_t length = Raw_SetBytes_Byte(data, p);
        if (Raw_CheckCount(data, p, length, 1)) {
            m_Tail.assign(static_cast<size_t>(length), 0);
            Raw_SetBytes(data, p, m_Tail);
        }
        return Finish(p);
    }
    bool m_Flag = false;
    int64_t m_Big = 0;
    std::vector<SampleUnit> m_Units;
    std::vector<int32_t> m_Values;
    std::vector<uint8_t> m_Tail;
};
