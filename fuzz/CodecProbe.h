#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/StringEx.h"
#include "net/RawNetData.h"

/// A unit with a str16 and a fixed UTF-16 text, nested in lists and fixed arrays of the probe.
class CodecProbeUnit : public RawNetData {
public:
    int32_t SetBytes(std::span<const uint8_t> data, int32_t start) override
    {
        SetBytesParam p(start);
        mKind = Raw_SetBytes_Byte(data, p);
        mValue = Raw_SetBytes_Short(data, p);
        Raw_SetBytes_Str16(data, p, mName);
        Raw_SetBytes(data, p, mTitle);
        mTitleText = KivoUtility::StringEx::FromUnicodeByte(mTitle);
        return Finish(p);
    }

    uint8_t mKind = 0;
    int16_t mValue = 0;
    std::string mName;
    std::array<uint8_t, 8> mTitle{};
    std::string mTitleText;
};

/// A reply that reads every kind of field the readers know: each value width, fixed UTF-8 text, a list16 of
/// units, a list8 of values, a length field with its bytes, three units back to back and a closing str16.
class CodecProbe : public RawNetData {
public:
    int32_t SetBytes(std::span<const uint8_t> data, int32_t start) override
    {
        SetBytesParam p(start);
        mFlag = Raw_SetBytes_Byte(data, p) != 0;
        mSmall = static_cast<int8_t>(Raw_SetBytes_Byte(data, p));
        mU16 = Raw_SetBytes_UShort(data, p);
        mChar = Raw_SetBytes_Char(data, p);
        mI32 = Raw_SetBytes_Int(data, p);
        mU32 = Raw_SetBytes_UInt(data, p);
        mF32 = Raw_SetBytes_Float(data, p);
        mF64 = Raw_SetBytes_Double(data, p);
        mI64 = Raw_SetBytes_Int64(data, p);
        mU64 = Raw_SetBytes_UInt64(data, p);
        Raw_SetBytes(data, p, mLabel);
        mLabelText = KivoUtility::StringEx::FromUTF8Byte(mLabel);
        Raw_SetBytes_List16(data, p, mUnits);
        Raw_SetBytes_List8(data, p, mCodes);
        int32_t length = Raw_SetBytes_UShort(data, p);
        if (Raw_CheckCount(data, p, length, 4)) {
            mScores.assign(static_cast<size_t>(length), 0);
            Raw_SetBytes(data, p, mScores);
        }
        for (CodecProbeUnit& unit : mFixed) unit.Raw_SetBytes(data, p);
        Raw_SetBytes_Str16(data, p, mNote);
        return Finish(p);
    }

    bool mFlag = false;
    int8_t mSmall = 0;
    uint16_t mU16 = 0;
    char16_t mChar = 0;
    int32_t mI32 = 0;
    uint32_t mU32 = 0;
    float mF32 = 0;
    double mF64 = 0;
    int64_t mI64 = 0;
    uint64_t mU64 = 0;
    std::array<uint8_t, 8> mLabel{};
    std::string mLabelText;
    std::vector<CodecProbeUnit> mUnits;
    std::vector<uint16_t> mCodes;
    std::vector<int32_t> mScores;
    std::array<CodecProbeUnit, 3> mFixed;
    std::string mNote;
};
