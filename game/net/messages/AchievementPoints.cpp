/*
 * Adds up achievement points by taking the player's records from the archive and looking up each
 * one's configuration row by id.
 */
#include "net/messages/AchievementPoints.h"

#include "data/ItemSystem.h"
#include "data/archive/PlayerArchiveMgr.h"

uint32_t AchievementPoints::Finished(const PlayerArchiveMgr& archive, ItemSystem& items)
{
    const PlayerArchiveInfo* info = archive.pPlayerArchiveInfo();
    if (!info) return 0;
    uint32_t sum = 0;
    for (const auto& record : info->GetAchievementArchiveList()) {
        // Both states count, so collecting the award does not lower the sum.
        if (record->mAchiState != ETaskState::Finish && record->mAchiState != ETaskState::GetAward) continue;
        if (auto row = items.pAchievementCfgCollector().GetData(record->mId)) sum += row->mPointCnt;
    }
    return sum;
}
