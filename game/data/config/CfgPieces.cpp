/*
 * Splits a list text at one separator, turning an absent result into an empty list.
 */
#include "data/config/CfgPieces.h"

#include "foundation/ConvertHelper.h"

std::vector<std::string> CfgPieces::Split(const std::string& text, char separator) {
    return KivoUtility::ConvertHelper::StringToStringArray(text, "", separator).value_or(std::vector<std::string>{});
}
