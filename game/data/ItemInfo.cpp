/*
 * Looks up an item's name and description texts on each call.
 */
#include "data/ItemInfo.h"

#include "data/config/CfgText.h"

std::string ItemInfo::pRealName() const { return CfgText::TextOrKey(mName); }

std::string ItemInfo::pRealDesc() const { return CfgText::TextOrKey(mDesc); }
