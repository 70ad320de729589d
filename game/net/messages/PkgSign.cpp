/*
 * Parses the setting anew on each call. Fewer than 16 bytes are padded with zeros, more are cut,
 * and unparsable text gives zeros.
 */
#include "net/messages/PkgSign.h"

#include <algorithm>

#include "data/config/SysParamMgr.h"
#include "foundation/StringEx.h"

std::array<uint8_t, PkgSign::SIZE> PkgSign::FromSettings()
{
    std::array<uint8_t, SIZE> bytes{};
    if (auto parsed = KivoUtility::StringEx::HexNumberToByte(SysParamMgr::instance().pPackageSign()))
        std::copy_n(parsed->begin(), std::min(parsed->size(), bytes.size()), bytes.begin());
    return bytes;
}
