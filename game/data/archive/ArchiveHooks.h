#pragma once

#include <cstdint>
#include <functional>
#include <optional>

/// The save archive's calls into the layers above it. Each hook is set by the layer that builds the callee
/// (the shell, the meta-game, the menu and race pages); an unset hook does nothing. The page refreshes
/// run only while their page is shown (a live page that is visible), which the installer checks.
///
/// - mSetMusicOn, mSetSoundOn: AudioSystem::SetMusicOn and SetSoundOn with the stored settings (the shell).
/// - mLiftSoundBlock: AudioSystem::SetBlock with None, after an ad (the shell).
/// - mPetLevelUp: LogicAchievement::CheckAndFinishAchievement with PetLvUpCnt, count 1, saving on.
/// - mCheckEnergy: LogicEnergy::checkEnergy after the energy changed.
/// - mRefreshEnergy: UIPMainTop::RefreshUI_Energy when the top bar is shown.
/// - mRefreshTicketShow: UIPEndlessChoose::RefreshTicketShow when the endless choice is shown.
/// - mRefreshChestRedPoint: UIPMainShortcut::RefreshUI_RedPoint_Chest when the shortcut bar is shown.
/// - mRefreshLuckyChest: UIPLuckyChest::RefreshUI when the lucky-chest page is shown.
/// - mRefreshDailyTaskRedPoint, mRefreshActivityRedPoint: UIPMainShortcut::RefreshUI_RedPoint_DialyTask and
///   RefreshUI_RedPoint_Activity when the shortcut bar exists.
/// - mSetGuideFlags: the six finished-guide flags of NewbieGuideMgr, from the load.
/// - mGetCurrentVipLevel: LogicVIP::getCurrentVipLevel; unset, the archive's stored grade when it is 0 to 4, else 0.
/// - mIsEverBuy: LogicGiftSystem::IsEverBuy for a pack id; unset, whether the archive owns the pack's item.
/// - mGetSwitchBool: NetCodeMgr::GetSwitchBool for a bool switch number; unset, false.
/// - mOnlineAwardFirstInterval: the first interval (seconds) of LogicOnlineAward's list from the server;
///   unset or none while there is no list or it is empty.
class ArchiveHooks {
public:
    /// The finished-guide flags as NewbieGuideMgr keeps them.
    struct GuideFlags {
        bool isSignAwardFinish = false;
        bool isWeaponFinish = false;
        bool isBattleFinish = false;
        bool isBattleCtrlFinish = false;
        bool isSkillAngryFinish = false;
        bool isSkillDefenceFinish = false;
    };

    /// The hooks in force; set a field to install it, assign {} to clear them all (tests).
    static ArchiveHooks& Current();

    std::function<void(bool)> mSetMusicOn;
    std::function<void(bool)> mSetSoundOn;
    std::function<void()> mLiftSoundBlock;
    std::function<void()> mPetLevelUp;
    std::function<void()> mCheckEnergy;
    std::function<void()> mRefreshEnergy;
    std::function<void()> mRefreshTicketShow;
    std::function<void()> mRefreshChestRedPoint;
    std::function<void()> mRefreshLuckyChest;
    std::function<void()> mRefreshDailyTaskRedPoint;
    std::function<void()> mRefreshActivityRedPoint;
    std::function<void(const GuideFlags&)> mSetGuideFlags;
    std::function<int32_t()> mGetCurrentVipLevel;
    std::function<bool(uint32_t packId)> mIsEverBuy;
    std::function<bool(int32_t switchType)> mGetSwitchBool;
    std::function<std::optional<int32_t>()> mOnlineAwardFirstInterval;

    /// Calls the hook when it is set.
    template <typename... A>
    static void Call(const std::function<void(A...)>& hook, A... args) {
        if (hook) hook(args...);
    }
};
