/*
 * Splits a notice into its fixed part and a content of variable length. Both paths share
 * ReadFixed, so the layout is written down once.
 */
#include "net/messages/G2C_GetNoticeMsg.h"

#include <algorithm>

#include "engine/core/Log.h"

int32_t G2C_GetNoticeMsg::SetBytes(std::span<const uint8_t> data, int32_t start)
{
    caContent.clear();
    // Comes before subspan, which must not start past the end; a start equal to the size passes as
    // an empty body.
    if (start < 0 || static_cast<size_t>(start) > data.size()) return -1;
    const std::span<const uint8_t> body = data.subspan(static_cast<size_t>(start));
    if (body.size() < static_cast<size_t>(FIXED_SIZE)) {
        engine::Log::Error("Start Size is longer than content Size");
        // The fixed fields are read as far as the body reaches; the rest stays zero.
        std::array<uint8_t, FIXED_SIZE> fixed{};
        std::copy(body.begin(), body.end(), fixed.begin());
        // The cursor starts at 0 because it runs over the padded copy, not the received data.
        SetBytesParam p(0);
        ReadFixed(fixed, p);
        return static_cast<int32_t>(body.size());
    }
    SetBytesParam p(start);
    ReadFixed(data, p);
    // A body of 600 bytes leaves 36 for the content.
    caContent.assign(body.size() - FIXED_SIZE, 0);
    Raw_SetBytes(data, p, caContent);
    return Finish(p);
}

void G2C_GetNoticeMsg::ReadFixed(std::span<const uint8_t> data, SetBytesParam& p)
{
    ucSwitch = Raw_SetBytes_Byte(data, p);
    ucDialogType = Raw_SetBytes_Byte(data, p);
    Raw_SetBytes(data, p, caTitle);
    Raw_SetBytes(data, p, caLink);
}

std::string G2C_GetNoticeMsg::GetContent() const
{
    return KivoUtility::StringEx::FromUnicodeByte(std::span<const uint8_t>(caContent).first(caContent.size() & ~size_t{1}));
}
