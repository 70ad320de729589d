/*
 * Checks ownership of an item, equips it and finishes a level-to-max grant for the choose screens.
 * Equip asks Owned first, so a refusal leaves both the setter and the store untouched.
 * AfterGrantToMax saves before the optional page refresh, so the save does not depend on the
 * screen.
 */
#include "meta/ChooseItems.h"

#include <string>

#include "data/ItemSystem.h"
#include "data/archive/ArchiveStore.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "engine/core/Log.h"
#include "meta/MetaPages.h"

std::shared_ptr<ItemArchiveInfo> ChooseItems::Owned(uint32_t itemId) {
    auto record = PlayerArchiveMgr::instance().GetItemArchiveInfo(itemId);
    return record && record->mCount > 0 ? record : nullptr;
}

bool ChooseItems::Equip(uint32_t itemId, std::string_view unknownText, std::string_view key,
                        const std::function<void(uint32_t)>& setter) {
    if (!ItemSystem::instance().GetItemInfo(itemId)) {
        engine::Log::Error(std::string(unknownText));
        return false;
    }
    // Short-circuiting skips Owned while there is no player archive; unlike an unknown id, this
    // refusal logs nothing.
    if (!PlayerArchiveMgr::instance().pPlayerArchiveInfo() || !Owned(itemId)) return false;
    setter(itemId);
    ArchiveStore::Current().SetUInt(key, itemId);
    ArchiveStore::Current().Save();
    return true;
}

void ChooseItems::AfterGrantToMax(uint32_t itemId, const char* pageName, const MetaSlot<void(uint32_t id)>& refresh) {
    MetaPages::RefreshMainWallet();
    PlayerArchiveMgr::instance().SaveItemData(true);
    if (MetaPages::IsLive(pageName)) refresh(itemId);
}
