#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace netpeer {

/// One frame as a peer sees it, unscrambled: the head's three fields and the record behind them.
struct Frame {
    uint32_t msgId = 0;
    uint32_t playerId = 0;
    int32_t result = 0;
    std::vector<uint8_t> payload;
};

/// Builds little-endian record bytes and whole frames, written apart from the game's codec so tests check
/// one against the other.
class WireWriter {
public:
    WireWriter& U8(uint8_t v);
    WireWriter& I16(int16_t v);
    WireWriter& U16(uint16_t v);
    WireWriter& I32(int32_t v);
    WireWriter& U32(uint32_t v);
    WireWriter& I64(int64_t v);
    WireWriter& U64(uint64_t v);
    WireWriter& F32(float v);
    WireWriter& F64(double v);
    WireWriter& Bytes(std::span<const uint8_t> bytes);
    /// An i16 byte count and the UTF-8 bytes, no NUL.
    WireWriter& Str16(const std::string& text);
    /// A fixed field of n bytes: the UTF-8 text cut at n, zero-filled.
    WireWriter& Utf8Fixed(const std::string& text, size_t n);
    /// A fixed field of n bytes of UTF-16LE (ASCII text only), zero-filled.
    WireWriter& Utf16Fixed(const std::string& ascii, size_t n);

    const std::vector<uint8_t>& Data() const { return mData; }
    std::vector<uint8_t> Take() { return std::move(mData); }

    /// The frame on the wire: big-endian length counting itself, then head and payload scrambled with the mask.
    static std::vector<uint8_t> FrameBytes(const Frame& frame, uint8_t mask = 0x5A);
    /// Scrambles or unscrambles a body in place.
    static void Scramble(std::span<uint8_t> body, uint8_t mask);

private:
    template <typename T>
    WireWriter& Put(T value, size_t width);

    std::vector<uint8_t> mData;
};

}  // namespace netpeer
