#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "netpeer/WireWriter.h"

namespace netpeer {

/// Reads little-endian values of a request's record, apart from the game's codec. A read past the end
/// gives 0 and clears Ok.
class WireReader {
public:
    explicit WireReader(std::span<const uint8_t> data) : mData(data.begin(), data.end()) {}

    uint8_t U8() { return static_cast<uint8_t>(Get(1)); }
    int16_t I16() { return static_cast<int16_t>(Get(2)); }
    uint16_t U16() { return static_cast<uint16_t>(Get(2)); }
    int32_t I32() { return static_cast<int32_t>(Get(4)); }
    uint32_t U32() { return static_cast<uint32_t>(Get(4)); }
    int64_t I64() { return static_cast<int64_t>(Get(8)); }
    uint64_t U64() { return Get(8); }
    std::vector<uint8_t> Bytes(size_t n);
    /// A fixed UTF-8 field of n bytes up to its first NUL.
    std::string Utf8Fixed(size_t n);

    bool Ok() const { return mOk; }
    size_t Left() const { return mData.size() - mAt; }

    /// The longest frame a peer takes, its length field included (the game client's reassembly buffer).
    static constexpr uint32_t MAX_FRAME = 131072;
    /// A frame's head: message id, player id and result code.
    static constexpr uint32_t HEAD_SIZE = 12;

    /// The big-endian length field at the front of a stream; none before its 4 bytes are there.
    static std::optional<uint32_t> LengthField(std::span<const uint8_t> stream);
    /// Whether a frame of that length breaks the game client's rules: shorter than its length field, longer
    /// than MAX_FRAME, or a body that is not empty and shorter than the head.
    static bool IsBadLength(uint32_t length);
    /// Cuts one frame off the front of a stream: none while it is incomplete; the bytes it took are removed.
    static std::optional<Frame> CutFrame(std::vector<uint8_t>& stream, uint8_t mask = 0x5A);

private:
    uint64_t Get(size_t width);

    std::vector<uint8_t> mData;
    size_t mAt = 0;
    bool mOk = true;
};

}  // namespace netpeer
