/*
 * Counts ids upward and restarts before the signed increment could overflow.
 */
#include "foundation/IntIDGenerator.h"

#include <limits>

namespace KivoUtility {

int32_t IntIDGenerator::New()
{
    if (m_ID == std::numeric_limits<int32_t>::max()) m_ID = 0;
    return ++m_ID;
}

}  // namespace KivoUtility
