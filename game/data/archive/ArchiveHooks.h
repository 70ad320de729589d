#pragma once

#include <functional>

/// The save archive's calls into the layers above it. Each hook is set by the layer that builds the callee
/// (the shell, the meta-game, the menu and race pages); an unset hook does nothing. The page refreshes
/// run only while their page is shown (a live page that is visible), which the installer checks.
///
/// - mSetMusicOn, mSetSoundOn: AudioSystem::SetMusicOn and SetSoundOn with the stored settings (the shell).
/// - mPetLevelUp: LogicAchievement::CheckAndFinishAchievement with PetLvUpCnt, count 1, saving on.
/// - mCheckEnergy: LogicEnergy::checkEnergy after the energy changed.
/// - mRefreshEnergy: UIPMainTop::RefreshUI_Energy when the top bar is shown.
/// - mRefreshTicketShow: UIPEndlessChoose::RefreshTicketShow when the endless choice is shown.
/// - mRefreshChestRedPoint: UIPMainShortcut::RefreshUI_RedPoint_Chest when the shortcut bar is shown.
/// - mRefreshLuckyChest: UIPLuckyChest::RefreshUI when the lucky-chest page is shown.
class ArchiveHooks {
public:
    /// The hooks in force; set a field to install it, assign {} to clear them all (tests).
    static ArchiveHooks& Current();

    std::function<void(bool)> mSetMusicOn;
    std::function<void(bool)> mSetSoundOn;
    std::function<void()> mPetLevelUp;
    std::function<void()> mCheckEnergy;
    std::function<void()> mRefreshEnergy;
    std::function<void()> mRefreshTicketShow;
    std::function<void()> mRefreshChestRedPoint;
    std::function<void()> mRefreshLuckyChest;

    /// Calls the hook when it is set.
    template <typename... A>
    static void Call(const std::function<void(A...)>& hook, A... args) {
        if (hook) hook(args...);
    }
};
