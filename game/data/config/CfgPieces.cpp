#include "data/config/CfgPieces.h"

#include "foundation/ConvertHelper.h"

std::vector<std::string> CfgPieces::Split(const std::string& text) {
    return KivoUtility::ConvertHelper::StringToStringArray(text, "").value_or(std::vector<std::string>{});
}
