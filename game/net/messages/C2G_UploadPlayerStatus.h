#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/messages/ClientVersionRecord.h"

class ItemSystem;
class PlayerArchiveMgr;

/// The player-status upload 5003: the constructor gathers the whole status from the system parameters, the
/// shell's play counters, the save archive and the item table. No reply is used.
class C2G_UploadPlayerStatus : public ClientVersionRecord {
public:
    /// The status of the game's archive and item registry.
    C2G_UploadPlayerStatus();
    /// The status of that archive over that registry.
    C2G_UploadPlayerStatus(const PlayerArchiveMgr& archive, ItemSystem& items);
    void Fields(NetFieldVisitor& visitor) override;

    /// The device model as str16z (a single NUL when empty).
    void SetDevice(const std::string& text) { SetStr16z(text, m_DeviceLen, m_Device); }
    /// The package signature as str16z.
    void SetPkgSign(const std::string& text) { SetStr16z(text, m_PkgSignLen, m_PkgSign); }

    int16_t m_DeviceLen = 1;
    std::vector<uint8_t> m_Device{0};
    int16_t m_PkgSignLen = 1;
    std::vector<uint8_t> m_PkgSign{0};
    /// 0 never answered, 1 a positive answer, -1 another.
    int16_t m_Rate = 0;
    int32_t m_Coin = 0;
    uint32_t m_CoinAcc = 0;
    int32_t m_Diamond = 0;
    uint32_t m_DiamondAcc = 0;
    int32_t m_ReviveAdCnt = 0;
    int32_t m_ReviveCnt = 0;
    int32_t m_DoubleCoinCnt = 0;
    int32_t m_GameOverAdShowCnt = 0;
    int32_t m_AdmobShowCnt = 0;
    int32_t m_VidnetAdsShowCnt = 0;
    int32_t m_AudienceNetworkShowCnt = 0;
    int32_t m_PlayCnt = 0;
    int32_t m_WinCnt = 0;
    int32_t m_EnterGameCnt = 0;
    int16_t m_GunCnt = 0;
    /// The owned guns in item-table order, each id's low 16 bits.
    std::vector<int16_t> m_GunIdList;
    /// Always 0.
    int16_t m_SkillTotalLvl = 0;
    /// Sign-in days of the month, low 16 bits.
    int16_t m_CheckInTotalDays = 0;
    /// The furthest unlocked mission.
    int16_t m_LastUnlockStageId = 0;
    /// Points of the finished and rewarded achievements, kept to 16 bits.
    int16_t m_TotalAchievementPoints = 0;
};
