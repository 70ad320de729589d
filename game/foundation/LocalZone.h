#pragma once

#include <cstdint>

namespace KivoUtility {

/// The device's time zone (the TZ rules of the process).
class LocalZone {
public:
    /// Seconds the local wall clock is ahead of UTC at the Unix time, daylight saving included.
    static int64_t OffsetAt(int64_t unixSeconds);
    /// Seconds the zone's standard time is ahead of UTC, without daylight saving.
    static int64_t StandardOffset();
};

}  // namespace KivoUtility
