// rich-save DATA_DIR: writes the save of a player who has everything into DATA_DIR/preferences.db, for the
// gallery's walks through full screens: past the first game and every lesson, today's sign-in claimed, every
// vehicle, driver and pet owned (the first of each in use), every mission open with three stars, the endless
// maps open, long counters (9,999,999 coins, 99,999 diamonds) and VIP grade 4.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>

#include "data/ItemSystem.h"
#include "data/archive/ArchiveStore.h"
#include "data/archive/LocalStorgeConst.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "engine/prefs/PreferenceStore.h"
#include "foundation/SimpleLSManager.h"

namespace {

// Adds one of each listed item that the archive doesn't own yet. Skipping owned ones keeps a
// second run over the same folder from adding them again.
void Own(PlayerArchiveMgr& archive, EItemType type) {
    for (const ItemInfoPtr& item : ItemSystem::instance().GetItemInfoList(type))
        if (!archive.IsOwnItem(item->pItemId())) archive.UpdateItem(item->pItemId(), 1, false);
}

// Adds only the difference, as UpdateItem is given an amount to add: 250 held with a target of 999
// adds 749. A count already at or above the target stays, so nothing is lowered.
void TopUp(PlayerArchiveMgr& archive, uint32_t id, uint32_t have, uint32_t target) {
    if (have < target) archive.UpdateItem(id, static_cast<int32_t>(target - have), false);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: rich-save DATA_DIR\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    // The error_code overload reports a failure through error instead of throwing; a folder that
    // already exists is no error.
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "rich-save: cannot make %s: %s\n", folder.c_str(), error.message().c_str());
        return 2;
    }
    // Set before the item system and the archive initialise, so that preferences they use come
    // from this folder's file.
    engine::PreferenceStore::SetLocation(folder / "preferences.db");
    ItemSystem::instance().DoInitialize();
    PlayerArchiveMgr& archive = PlayerArchiveMgr::instance();
    archive.DoInitialize();
    // A reference, not a copy: the setters below change the archive's own record, which the Save
    // calls then work from.
    PlayerArchiveInfo& info = *archive.pPlayerArchiveInfo();

    info.m_IsFirstInGame = false;
    archive.SaveIsFirstInGame(false);
    archive.SaveIsGuideSignAward(true);
    archive.SaveIsGuideWeaponFinish(true);
    archive.SaveIsGuideBattleFinish(true);
    archive.SaveIsGuideCtrlFinish(true);
    archive.SaveIsGuideSkillAngryFinish(true);
    archive.SaveIsGuideSkillDefenceFinish(true);
    const std::time_t now = std::time(nullptr);
    std::tm today{};
    // Local time, so that "today" is the day on this machine's calendar.
    localtime_r(&now, &today);
    // Raises the number of days signed in to the day of the month, but never lowers it: on the
    // 17th a stored 3 becomes 17, while a stored 20 stays.
    info.pSignInDays(std::max<uint32_t>(info.pSignInDays(), static_cast<uint32_t>(today.tm_mday)));
    // tm_mon counts from 0, tm_mday from 1, so only the month needs the added 1.
    info.pLastSignInMonth(static_cast<uint32_t>(today.tm_mon + 1));
    info.pLastSignInDay(static_cast<uint32_t>(today.tm_mday));
    archive.SaveSignInData(false);

    for (EItemType type : {EItemType::Gun, EItemType::Character, EItemType::Pet, EItemType::Skill}) Own(archive, type);
    // The emptiness test guards front(). The chosen id goes both into the record in memory and
    // into the store under its own key, so the two agree.
    if (auto guns = ItemSystem::instance().GetItemInfoList(EItemType::Gun); !guns.empty()) {
        info.pCurGunId(guns.front()->pItemId());
        ArchiveStore::Current().SetUInt(LocalStorgeConst::CUR_GUN_ID, guns.front()->pItemId());
    }
    if (auto pets = ItemSystem::instance().GetItemInfoList(EItemType::Pet); !pets.empty()) {
        info.pCurPetId(pets.front()->pItemId());
        ArchiveStore::Current().SetUInt(LocalStorgeConst::CUR_PET_ID, pets.front()->pItemId());
    }
    TopUp(archive, PlayerArchiveMgr::COIN_ITEM_ID, archive.GetCoin(), 9'999'999);
    TopUp(archive, PlayerArchiveMgr::DIAMOND_ITEM_ID, archive.GetDiamond(), 99'999);
    TopUp(archive, PlayerArchiveMgr::CRYSTAL_ITEM_ID, archive.GetCrystalCnt(), 9'999);
    TopUp(archive, PlayerArchiveMgr::GUN_FRAGMENT_ITEM_ID, archive.GetGunFragmentCnt(), 999);
    TopUp(archive, PlayerArchiveMgr::CHEST_ITEM_ID, archive.GetChestCnt(), 99);
    // Unlocking comes before the loop, which then edits the mission records; a mission for which
    // no record is found is skipped.
    archive.UnlockAllMissionMap();
    for (const ItemInfoPtr& item : ItemSystem::instance().GetItemInfoList(EItemType::Mission))
        if (auto mission = archive.GetMissionArchive(item->pItemId())) {
            mission->pIsLock(0);
            mission->pStarCnt(3);
        }
    // Saved once after the loop, when the lock and star changes are complete.
    archive.SaveMissionData(false);
    info.pVIPGrade(4);
    archive.SaveVIPGrade(false);
    archive.SaveItemData(false);
    SimpleLSManager::instance().Save();
    // The location changes only after the last save, so the writes above are made while it still
    // names this folder's file.
    engine::PreferenceStore::SetLocation({});
    std::printf("rich-save: %s\n", (folder / "preferences.db").c_str());
    return 0;
}
