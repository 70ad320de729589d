/*
 * Appends values to one growing byte buffer, returning the writer so that calls chain. FrameBytes
 * uses a writer of its own for head and payload, scrambles the result and puts the length in
 * front; the record is little-endian, the length big-endian.
 */
#include "netpeer/WireWriter.h"

#include <bit>
#include <algorithm>
#include <cstring>

namespace netpeer {

// Copying the raw bytes into a zeroed 64-bit value lets integers and floats share one path. It
// relies on a little-endian host, where the copied bytes are the low ones; I16(-2) gives FE FF.
template <typename T>
WireWriter& WireWriter::Put(T value, size_t width)
{
    uint64_t bits = 0;
    std::memcpy(&bits, &value, width);
    for (size_t i = 0; i < width; ++i) mData.push_back(static_cast<uint8_t>(bits >> (8 * i)));
    return *this;
}

WireWriter& WireWriter::U8(uint8_t v) { return Put(v, 1); }
WireWriter& WireWriter::I16(int16_t v) { return Put(v, 2); }
WireWriter& WireWriter::U16(uint16_t v) { return Put(v, 2); }
WireWriter& WireWriter::I32(int32_t v) { return Put(v, 4); }
WireWriter& WireWriter::U32(uint32_t v) { return Put(v, 4); }
WireWriter& WireWriter::I64(int64_t v) { return Put(v, 8); }
WireWriter& WireWriter::U64(uint64_t v) { return Put(v, 8); }
WireWriter& WireWriter::F32(float v) { return Put(v, 4); }
WireWriter& WireWriter::F64(double v) { return Put(v, 8); }

WireWriter& WireWriter::Bytes(std::span<const uint8_t> bytes)
{
    mData.insert(mData.end(), bytes.begin(), bytes.end());
    return *this;
}

WireWriter& WireWriter::Str16(const std::string& text)
{
    I16(static_cast<int16_t>(text.size()));
    mData.insert(mData.end(), text.begin(), text.end());
    return *this;
}

WireWriter& WireWriter::Utf8Fixed(const std::string& text, size_t n)
{
    // Text that fills all n bytes leaves no room for a NUL.
    for (size_t i = 0; i < n; ++i) mData.push_back(i < text.size() ? static_cast<uint8_t>(text[i]) : 0);
    return *this;
}

WireWriter& WireWriter::Utf16Fixed(const std::string& ascii, size_t n)
{
    // Even positions carry a character and odd ones its zero high byte: "AB" with n = 6 gives 41
    // 00 42 00 00 00.
    for (size_t i = 0; i < n; ++i) mData.push_back(i % 2 == 0 && i / 2 < ascii.size() ? static_cast<uint8_t>(ascii[i / 2]) : 0);
    return *this;
}

// XOR undoes itself, so the same call works both ways. Positions count from the start of the body,
// after the length field: four zero bytes with mask 0x5A become 5A 01 5A 03.
void WireWriter::Scramble(std::span<uint8_t> body, uint8_t mask)
{
    for (size_t i = 0; i < body.size(); ++i) body[i] ^= (i % 2 == 1) ? static_cast<uint8_t>(i % 256) : mask;
}

std::vector<uint8_t> WireWriter::FrameBytes(const Frame& frame, uint8_t mask)
{
    WireWriter body;
    body.U32(frame.msgId).U32(frame.playerId).I32(frame.result).Bytes(frame.payload);
    std::vector<uint8_t> bytes = body.Take();
    Scramble(bytes, mask);
    // The 4 length bytes count themselves: a 3-byte payload gives 12 + 3 + 4 = 19, sent as 00 00
    // 00 13.
    const auto length = static_cast<uint32_t>(bytes.size() + 4);
    std::vector<uint8_t> out(length);
    for (int i = 0; i < 4; ++i) out[i] = static_cast<uint8_t>(length >> (24 - 8 * i));
    std::copy(bytes.begin(), bytes.end(), out.begin() + 4);
    return out;
}

}  // namespace netpeer
