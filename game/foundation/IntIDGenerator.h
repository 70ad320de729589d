#pragma once

#include <cstdint>

namespace KivoUtility {

/// Hands out the ids 1, 2, ..., 2147483647, 1, 2, ...; never 0 or negative.
class IntIDGenerator {
public:
    /// The next id.
    int32_t New();
    /// Starts again at 1.
    void Reset() { m_ID = 0; }

protected:
    /// The last id handed out; 0 before the first.
    int32_t m_ID = 0;
};

}  // namespace KivoUtility
