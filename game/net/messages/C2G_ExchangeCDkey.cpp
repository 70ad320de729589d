/*
 * Fills the redeem-code field; an empty text leaves the earlier bytes.
 */
#include "net/messages/C2G_ExchangeCDkey.h"

#include "foundation/StringEx.h"

void C2G_ExchangeCDkey::SetCDKeyFromStr(const std::string& text)
{
    if (!text.empty()) KivoUtility::StringEx::ToUTF8Byte(text, mCDKey);
}
