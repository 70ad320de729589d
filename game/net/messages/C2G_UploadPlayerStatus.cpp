/*
 * Gathers the player's status once, at construction, and packs it behind the shared version
 * fields. The values come from the system parameters, the play counters of the current services,
 * the archive and the item registry. Several are narrowed to 16 bits to fit their wire fields.
 * Fields only packs what is stored, so later progress needs a new message.
 */
#include "net/messages/C2G_UploadPlayerStatus.h"

#include "data/ItemSystem.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "data/config/SysParamMgr.h"
#include "net/NetCodeServices.h"
#include "net/messages/AchievementPoints.h"

C2G_UploadPlayerStatus::C2G_UploadPlayerStatus() : C2G_UploadPlayerStatus(PlayerArchiveMgr::instance(), ItemSystem::instance()) {}

C2G_UploadPlayerStatus::C2G_UploadPlayerStatus(const PlayerArchiveMgr& archive, ItemSystem& items) : ClientVersionRecord(0)
{
    SysParamMgr& params = SysParamMgr::instance();
    SetDevice(params.GetDeviceModelName());
    SetPkgSign(params.pPackageSign());
    const NetCodeServices::PlayCounters game = NetCodeServices::Current().GetPlayCounters();
    // The like flag matters only once the player has answered: not answered gives 0 even if it is
    // set.
    m_Rate = !game.mIsRate ? 0 : game.mIsRateLike ? 1 : -1;
    m_Coin = static_cast<int32_t>(archive.GetCoin());
    m_CoinAcc = archive.GetCoinAcc();
    m_Diamond = static_cast<int32_t>(archive.GetDiamond());
    m_DiamondAcc = archive.GetDiamondAcc();
    m_ReviveAdCnt = game.mReviveAdCount;
    m_ReviveCnt = game.mReviveCount;
    m_DoubleCoinCnt = game.mDoubleRewardCount;
    m_GameOverAdShowCnt = game.mGameOverShowAdCnt;
    m_AdmobShowCnt = game.mAdmobShowCount;
    m_VidnetAdsShowCnt = game.mVidnetAdsShowCount;
    m_AudienceNetworkShowCnt = game.mFacebookAdShowCount;
    m_PlayCnt = game.mPlayCount;
    m_WinCnt = game.mWinCount;
    m_EnterGameCnt = game.mEnterGameCount;
    // Walks the registry and not the archive, which fixes the order. Only the low 16 bits are
    // kept: an id of 70000 would go out as 4464.
    for (const auto& gun : items.GetItemInfoList(EItemType::Gun))
        if (archive.IsOwnItem(gun->mItemId)) m_GunIdList.push_back(static_cast<int16_t>(gun->mItemId & 0xFFFF));
    // Taken after the loop, so the count matches the list.
    m_GunCnt = static_cast<int16_t>(m_GunIdList.size());
    // Without archive info the sign-in days stay 0.
    if (const PlayerArchiveInfo* info = archive.pPlayerArchiveInfo())
        m_CheckInTotalDays = static_cast<int16_t>(info->m_nSignInDays & 0xFFFF);
    m_LastUnlockStageId = static_cast<int16_t>(archive.GetNearestMissionId());
    m_TotalAchievementPoints = static_cast<int16_t>(AchievementPoints::Finished(archive, items));
}

void C2G_UploadPlayerStatus::Fields(NetFieldVisitor& visitor)
{
    // The base fields must come first, as the record begins with them.
    ClientVersionRecord::Fields(visitor);
    visitor(m_DeviceLen);
    visitor(m_Device);
    visitor(m_PkgSignLen);
    visitor(m_PkgSign);
    visitor(m_Rate);
    visitor(m_Coin);
    visitor(m_CoinAcc);
    visitor(m_Diamond);
    visitor(m_DiamondAcc);
    visitor(m_ReviveAdCnt);
    visitor(m_ReviveCnt);
    visitor(m_DoubleCoinCnt);
    visitor(m_GameOverAdShowCnt);
    visitor(m_AdmobShowCnt);
    visitor(m_VidnetAdsShowCnt);
    visitor(m_AudienceNetworkShowCnt);
    visitor(m_PlayCnt);
    visitor(m_WinCnt);
    visitor(m_EnterGameCnt);
    // The count precedes the list, whose length varies.
    visitor(m_GunCnt);
    visitor(m_GunIdList);
    visitor(m_SkillTotalLvl);
    visitor(m_CheckInTotalDays);
    visitor(m_LastUnlockStageId);
    visitor(m_TotalAchievementPoints);
}
