#include "data/archive/PlayerArchiveInfo.h"

#include "foundation/StringHelper.h"

std::string PlayerArchiveInfo::pUserName_String() const { return KivoUtility::StringHelper::FromUTF8Byte(mUserName); }

void PlayerArchiveInfo::pUserName_String(const std::string& name) {
    // Cleared first, so a shorter name leaves nothing of a longer one behind.
    KivoUtility::StringHelper::ToUTF8Byte(name, mUserName, true);
}

std::shared_ptr<ItemArchiveMap> PlayerArchiveInfo::GetItemArchiveDict(EItemType type) const {
    return mItemArchiveDict.Find(type);
}
