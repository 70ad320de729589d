#pragma once

#include <cstdint>
#include <span>

namespace KivoUtility {

/// Clearing, copying and comparing byte arrays, with logged bounds checks.
class BufferHelper {
public:
    /// Sets every byte to val.
    static void Clear(std::span<uint8_t> buffer, uint8_t val = 0);
    /// Whether every byte is 0.
    static bool IsZero(std::span<const uint8_t> srcBuffer);
    /// Copies min(source, destination length) bytes from the start of one to the start of the other.
    static bool Copy(std::span<const uint8_t> srcBuffer, std::span<uint8_t> destBuffer);
    /// Copies length bytes from srcIndex to destIndex after checking both ranges; false (logged) when one does not
    /// hold, leaving the destination as it was.
    static bool Copy(std::span<const uint8_t> srcBuffer, int32_t srcIndex, std::span<uint8_t> destBuffer, int32_t destIndex,
                     int32_t length);
    /// Whether both hold the same bytes.
    static bool Equal(std::span<const uint8_t> buffer1, std::span<const uint8_t> buffer2);
};

}  // namespace KivoUtility
