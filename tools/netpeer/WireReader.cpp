/*
 * Decodes what WireWriter encodes: CutFrame takes a whole frame off a byte stream, unscrambles its
 * body and reads the head through a WireReader over that body. Reads advance a single position,
 * and a failed one moves it to the end, so later reads of one byte or more fail as well.
 */
#include "netpeer/WireReader.h"

namespace netpeer {

uint64_t WireReader::Get(size_t width)
{
    if (Left() < width) {
        mOk = false;
        mAt = mData.size();
        return 0;
    }
    uint64_t value = 0;
    // The first byte is the lowest: 34 12 in hex gives 0x1234.
    for (size_t i = 0; i < width; ++i) value |= static_cast<uint64_t>(mData[mAt + i]) << (8 * i);
    mAt += width;
    return value;
}

std::vector<uint8_t> WireReader::Bytes(size_t n)
{
    if (Left() < n) {
        mOk = false;
        mAt = mData.size();
        return {};
    }
    std::vector<uint8_t> out(mData.begin() + static_cast<std::ptrdiff_t>(mAt),
                             mData.begin() + static_cast<std::ptrdiff_t>(mAt + n));
    mAt += n;
    return out;
}

std::string WireReader::Utf8Fixed(size_t n)
{
    std::vector<uint8_t> bytes = Bytes(n);
    std::string text(bytes.begin(), bytes.end());
    // Without a NUL, find gives npos and the whole field is kept.
    return text.substr(0, text.find('\0'));
}

std::optional<uint32_t> WireReader::LengthField(std::span<const uint8_t> stream)
{
    if (stream.size() < 4) return std::nullopt;
    return static_cast<uint32_t>(stream[0]) << 24 | static_cast<uint32_t>(stream[1]) << 16 |
           static_cast<uint32_t>(stream[2]) << 8 | static_cast<uint32_t>(stream[3]);
}

// Length 4 is a frame with an empty body and passes; 5 to 15 can't hold the head; 16 is the
// smallest with one.
bool WireReader::IsBadLength(uint32_t length)
{
    return length < 4 || length > MAX_FRAME || (length > 4 && length < 4 + HEAD_SIZE);
}

std::optional<Frame> WireReader::CutFrame(std::vector<uint8_t>& stream, uint8_t mask)
{
    const std::optional<uint32_t> field = LengthField(stream);
    if (!field) return std::nullopt;
    const uint32_t length = *field;
    // A length below 4 also returns none and leaves the stream untouched, so the result alone
    // doesn't tell it from an incomplete frame; IsBadLength does.
    if (length < 4 || stream.size() < length) return std::nullopt;
    std::vector<uint8_t> body(stream.begin() + 4, stream.begin() + length);
    stream.erase(stream.begin(), stream.begin() + length);
    WireWriter::Scramble(body, mask);
    WireReader head(body);
    Frame frame;
    // In a body shorter than the head, fields that don't fit read as 0, so a frame of length 4
    // comes out with all three at 0.
    frame.msgId = head.U32();
    frame.playerId = head.U32();
    frame.result = head.I32();
    if (body.size() > 12) frame.payload.assign(body.begin() + 12, body.end());
    return frame;
}

}  // namespace netpeer
