/*
 * Takes one byte as the font size and keeps what remains as raw text, decoded on demand.
 */
#include "net/messages/G2C_GetEndlessInfo.h"

#include "foundation/StringEx.h"

int32_t G2C_GetEndlessInfo::SetBytes(std::span<const uint8_t> data, int32_t start)
{
    SetBytesParam p(start);
    mDescFontSize = Raw_SetBytes_Byte(data, p);
    mDesc.clear();
    // After a failed read the cursor cannot be used to work out the remaining length.
    if (!p.IsFailed()) {
        mDesc.assign(data.size() - static_cast<size_t>(p.mStart), 0);
        Raw_SetBytes(data, p, mDesc);
    }
    return Finish(p);
}

std::string G2C_GetEndlessInfo::GetDesc() const
{
    return KivoUtility::StringEx::FromUnicodeByte(std::span<const uint8_t>(mDesc).first(mDesc.size() & ~size_t{1}));
}
