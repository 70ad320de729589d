#pragma once

#include <cstdint>

namespace KivoUtility {

/// Hands out the ids 1, 2, ..., 4294967295, 1, 2, ...; never 0.
class UIntIDGenerator {
public:
    /// The next id.
    uint32_t New();
    /// Starts again at 1.
    void Reset() { m_ID = 0; }

protected:
    /// The last id handed out; 0 before the first.
    uint32_t m_ID = 0;
};

}  // namespace KivoUtility
