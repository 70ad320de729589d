/*
 * Reads wire records through a cursor that remembers its first failure. A cursor read goes through
 * the positional read, which leaves size and outcome in mRtVal; Advance then moves the cursor on
 * or fails it. A record's SetBytes can therefore read all its fields without testing each, and
 * Finish turns the cursor into a byte count or -1. Finish also stores the overrun, from which an
 * enclosing record fails its own cursor.
 */
#include "net/RawNetData.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "foundation/StringEx.h"

namespace {

constexpr const char* kMustOverride = "Must Be Override!!!!";

// Keeps the overrun figures in int32 range instead of letting the cast wrap: -5 becomes 0, and
// 3000000000 becomes 2147483647.
int32_t Clamp32(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, 0, std::numeric_limits<int32_t>::max()));
}

}  // namespace

void RawNetData::SetBytesParam::EndSetBytes()
{
    mStart += mRtVal.mSize;
    // Cleared so that a second call without a new read moves nothing.
    mRtVal.mSize = 0;
}

// Turns absolute positions into counts from the record's start. With the start at 10 and a 4-byte
// read at 20 in 22 bytes of data, needEnd is 24, so need is 14 and have is 12.
void RawNetData::SetBytesParam::Fail(int64_t needEnd, size_t dataSize)
{
    // The first overrun is kept; later calls must not overwrite its figures.
    if (mFailed) return;
    mFailed = true;
    mNeed = Clamp32(needEnd - mOldStart);
    mHave = Clamp32(static_cast<int64_t>(dataSize) - mOldStart);
}

int32_t RawNetData::GetSize()
{
    engine::Log::Error(kMustOverride);
    return 0;
}

int32_t RawNetData::GetBytes(std::span<uint8_t>, int32_t)
{
    engine::Log::Error(kMustOverride);
    return 0;
}

int32_t RawNetData::SetBytes(std::span<const uint8_t>, int32_t)
{
    engine::Log::Error(kMustOverride);
    return 0;
}

std::vector<uint8_t> RawNetData::GetBytes()
{
    // A negative size would turn into a huge size_t, so it is raised to 0.
    std::vector<uint8_t> bytes(static_cast<size_t>(std::max(GetSize(), 0)));
    GetBytes(bytes, 0);
    return bytes;
}

void RawNetData::Raw_SetBytes(std::span<const uint8_t> data, SetBytesParam& param)
{
    if (param.IsFailed()) return;
    int32_t size = SetBytes(data, param.mStart);
    if (size < 0) {
        // The nested record counted its need from its own start, which is this cursor's position.
        // Nested at 8 and needing 6 bytes, it gives an end of 14. This relies on the nested
        // SetBytes ending with Finish.
        param.Fail(static_cast<int64_t>(param.mStart) + mOverrunNeed, data.size());
        return;
    }
    param.mStart += size;
}

int32_t RawNetData::Finish(const SetBytesParam& param)
{
    // A successful read leaves the overrun fields as they were, so they mean something only after
    // a -1.
    if (!param.IsFailed()) return param.GetTotalSize();
    mOverrunNeed = param.GetNeed();
    mOverrunHave = param.GetHave();
    return -1;
}

// The width is passed in because a read that did not fit leaves mSize at 0.
void RawNetData::Advance(std::span<const uint8_t> data, SetBytesParam& param, int64_t width)
{
    if (param.mRtVal.mFailed) {
        param.Fail(static_cast<int64_t>(param.mStart) + width, data.size());
        param.mRtVal = {};
        return;
    }
    param.EndSetBytes();
}

bool RawNetData::Raw_CheckCount(std::span<const uint8_t> data, SetBytesParam& param, int64_t count, int32_t elementSize)
{
    if (param.IsFailed()) return false;
    // Widened to 64 bits before the multiplication, and an element counts as at least 1 byte. With
    // 20 bytes of data, the cursor at 12 and 3 elements of 4 bytes, 12 are needed and 8 are left,
    // so the cursor fails.
    const int64_t need = count * std::max(elementSize, 1);
    if (param.mStart >= 0 && need <= static_cast<int64_t>(data.size()) - param.mStart) return true;
    param.Fail(static_cast<int64_t>(param.mStart) + need, data.size());
    return false;
}

int32_t RawNetData::Raw_SetBytes_Count8(std::span<const uint8_t> data, SetBytesParam& param, int32_t elementSize)
{
    int32_t count = Raw_SetBytes_Byte(data, param);
    return Raw_CheckCount(data, param, count, elementSize) ? count : 0;
}

int32_t RawNetData::Raw_SetBytes_Count16(std::span<const uint8_t> data, SetBytesParam& param, int32_t elementSize)
{
    // The bytes FF FF read as -1 and give an empty list, not a failure; the cursor still moves
    // past them.
    int32_t count = std::max<int32_t>(Raw_SetBytes_Short(data, param), 0);
    return Raw_CheckCount(data, param, count, elementSize) ? count : 0;
}

void RawNetData::Raw_SetBytes_Str16(std::span<const uint8_t> data, SetBytesParam& param, std::string& field)
{
    int32_t count = Raw_SetBytes_Short(data, param);
    // A failed count read gives 0 and ends here too. The check comes before the allocation, so a
    // false count cannot size the buffer.
    if (count <= 0 || !Raw_CheckCount(data, param, count, 1)) return;
    std::vector<uint8_t> bytes(static_cast<size_t>(count));
    Raw_SetBytes(data, param, bytes);
    field = KivoUtility::StringEx::FromUTF8Byte(bytes);
}

void RawNetData::Raw_SetBytes_Str16(std::span<const uint8_t> data, SetBytesParam& param, std::optional<std::string>& field)
{
    const int32_t countAt = param.mStart;
    // Read into a local first, so the field keeps its value when the text is absent or the cursor
    // fails.
    std::string text;
    Raw_SetBytes_Str16(data, param, text);
    // The cursor moves past the count alone when the count is 0 or less.
    if (!param.IsFailed() && param.mStart - countAt > static_cast<int32_t>(sizeof(int16_t))) field = std::move(text);
}

// clang-format off
uint8_t RawNetData::Raw_SetBytes_Byte(std::span<const uint8_t> d, int32_t s, RtVal& r) { return ReadValue<uint8_t>(d, s, r); }
uint8_t RawNetData::Raw_SetBytes_Byte(std::span<const uint8_t> d, SetBytesParam& p) { return ReadValue<uint8_t>(d, p); }
// The positional form moves no cursor: the caller adds r.mSize itself and must check r.mFailed,
// since a failed read also returns 0.
int16_t RawNetData::Raw_SetBytes_Short(std::span<const uint8_t> d, int32_t s, RtVal& r) { return ReadValue<int16_t>(d, s, r); }
int16_t RawNetData::Raw_SetBytes_Short(std::span<const uint8_t> d, SetBytesParam& p) { return ReadValue<int16_t>(d, p); }
// The same two bytes differ by reader: FE FF is 65534 here and -2 as a Short.
uint16_t RawNetData::Raw_SetBytes_UShort(std::span<const uint8_t> d, int32_t s, RtVal& r) { return ReadValue<uint16_t>(d, s, r); }
uint16_t RawNetData::Raw_SetBytes_UShort(std::span<const uint8_t> d, SetBytesParam& p) { return ReadValue<uint16_t>(d, p); }
char16_t RawNetData::Raw_SetBytes_Char(std::span<const uint8_t> d, int32_t s, RtVal& r) { return ReadValue<char16_t>(d, s, r); }
char16_t RawNetData::Raw_SetBytes_Char(std::span<const uint8_t> d, SetBytesParam& p) { return ReadValue<char16_t>(d, p); }
int32_t RawNetData::Raw_SetBytes_Int(std::span<const uint8_t> d, int32_t s, RtVal& r) { return ReadValue<int32_t>(d, s, r); }
// The lowest byte comes first: 10 27 00 00 reads as 10000.
int32_t RawNetData::Raw_SetBytes_Int(std::span<const uint8_t> d, SetBytesParam& p) { return ReadValue<int32_t>(d, p); }
uint32_t RawNetData::Raw_SetBytes_UInt(std::span<const uint8_t> d, int32_t s, RtVal& r) { return ReadValue<uint32_t>(d, s, r); }
uint32_t RawNetData::Raw_SetBytes_UInt(std::span<const uint8_t> d, SetBytesParam& p) { return ReadValue<uint32_t>(d, p); }
float RawNetData::Raw_SetBytes_Float(std::span<const uint8_t> d, int32_t s, RtVal& r) { return ReadValue<float>(d, s, r); }
float RawNetData::Raw_SetBytes_Float(std::span<const uint8_t> d, SetBytesParam& p) { return ReadValue<float>(d, p); }
double RawNetData::Raw_SetBytes_Double(std::span<const uint8_t> d, int32_t s, RtVal& r) { return ReadValue<double>(d, s, r); }
double RawNetData::Raw_SetBytes_Double(std::span<const uint8_t> d, SetBytesParam& p) { return ReadValue<double>(d, p); }
int64_t RawNetData::Raw_SetBytes_Int64(std::span<const uint8_t> d, int32_t s, RtVal& r) { return ReadValue<int64_t>(d, s, r); }
int64_t RawNetData::Raw_SetBytes_Int64(std::span<const uint8_t> d, SetBytesParam& p) { return ReadValue<int64_t>(d, p); }
uint64_t RawNetData::Raw_SetBytes_UInt64(std::span<const uint8_t> d, int32_t s, RtVal& r) { return ReadValue<uint64_t>(d, s, r); }
uint64_t RawNetData::Raw_SetBytes_UInt64(std::span<const uint8_t> d, SetBytesParam& p) { return ReadValue<uint64_t>(d, p); }
// clang-format on
