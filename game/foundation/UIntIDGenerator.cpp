/*
 * Counts up from the last id and skips 0 when wrapping.
 */
#include "foundation/UIntIDGenerator.h"

#include <limits>

namespace KivoUtility {

uint32_t UIntIDGenerator::New()
{
    if (m_ID == std::numeric_limits<uint32_t>::max()) m_ID = 0;
    return ++m_ID;
}

}  // namespace KivoUtility
