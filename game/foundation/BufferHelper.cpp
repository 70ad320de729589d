/*
 * Fills, tests, copies and compares byte spans that belong to the caller, keeping no state of its
 * own. The two-span copy trims the length to the shorter side, while the indexed copy refuses a
 * range that does not fit and writes nothing. Both copy with memmove, so source and destination
 * may overlap.
 */
#include "foundation/BufferHelper.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "foundation/PlatformMessage.h"

namespace KivoUtility {

void BufferHelper::Clear(std::span<uint8_t> buffer, uint8_t val)
{
    std::fill(buffer.begin(), buffer.end(), val);
}

bool BufferHelper::IsZero(std::span<const uint8_t> srcBuffer)
{
    // An empty buffer counts as zero, since all_of holds for no elements.
    return std::all_of(srcBuffer.begin(), srcBuffer.end(), [](uint8_t b) { return b == 0; });
}

bool BufferHelper::Copy(std::span<const uint8_t> srcBuffer, std::span<uint8_t> destBuffer)
{
    size_t n = std::min(srcBuffer.size(), destBuffer.size());
    if (n > 0) std::memmove(destBuffer.data(), srcBuffer.data(), n);
    return true;
}

bool BufferHelper::Copy(std::span<const uint8_t> srcBuffer, int32_t srcIndex, std::span<uint8_t> destBuffer, int32_t destIndex,
                        int32_t length)
{
    // Sizes are widened to signed 64 bits so that the subtractions below cannot wrap.
    const int64_t srcLength = static_cast<int64_t>(srcBuffer.size());
    const int64_t destLength = static_cast<int64_t>(destBuffer.size());
    // An index equal to the size is refused too, even for a length of 0.
    if (srcIndex >= srcLength) {
        engine::Log::Error("srcIndex is overflow");
        return false;
    }
    if (destIndex >= destLength) {
        engine::Log::Error("destIndex is overflow");
        return false;
    }
    // With 10 bytes and srcIndex 8, a length of 2 passes and 3 fails.
    if (srcLength - srcIndex < length) {
        engine::Log::Error("the length is bigger than srcBuffer copy");
        return false;
    }
    if (destLength - destIndex < length) {
        engine::Log::Error("the length is bigger than destBuffer copy");
        return false;
    }
    // Negative values pass the comparisons above and must be stopped before the pointer
    // arithmetic.
    if (srcIndex < 0 || destIndex < 0 || length < 0) {
        engine::Log::Error(PlatformMessage::NegativeRange);
        return false;
    }
    if (length > 0) std::memmove(destBuffer.data() + destIndex, srcBuffer.data() + srcIndex, static_cast<size_t>(length));
    return true;
}

bool BufferHelper::Equal(std::span<const uint8_t> buffer1, std::span<const uint8_t> buffer2)
{
    if (buffer1.data() == buffer2.data() && buffer1.size() == buffer2.size()) return true;
    return std::equal(buffer1.begin(), buffer1.end(), buffer2.begin(), buffer2.end());
}

}  // namespace KivoUtility
