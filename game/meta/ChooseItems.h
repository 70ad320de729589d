#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "meta/MetaSlot.h"

class ItemArchiveInfo;

/// What the gun, driver and pet screens' logic shares about the items they show: ownership, equipping
/// and the end of a level-to-max grant.
class ChooseItems {
public:
    /// The player's record of the item while it is owned (a count above 0), else none.
    static std::shared_ptr<ItemArchiveInfo> Owned(uint32_t itemId);
    /// Equip an owned item: the setter takes the id, which is stored under the key and flushed. An id
    /// without an item logs unknownText; false when not equipped.
    static bool Equip(uint32_t itemId, std::string_view unknownText, std::string_view key,
                      const std::function<void(uint32_t)>& setter);
    /// After a grant raised the item: the main menu's wallet, the item records flushed, and the screen's
    /// refresh when its page is live.
    static void AfterGrantToMax(uint32_t itemId, const char* pageName, const MetaSlot<void(uint32_t id)>& refresh);
};
