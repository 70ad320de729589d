#pragma once

#include <string>

/// The page checks and refreshes the meta-game makes often: pages are found by class name in the UI
/// system, and refreshed through their MetaHooks slots.
class MetaPages {
public:
    static constexpr const char* PAGE_FOLDER = "QyxUI/Page/";
    /// The reward sound of purchases and grants.
    static constexpr const char* GET_REWARD_SOUND = "Character/GetReward";

    /// Whether a page of the class is live.
    static bool IsLive(const std::string& className);
    /// Whether a page of the class is live and shown.
    static bool IsVisible(const std::string& className);
    /// The main menu's coin and diamond texts (nothing without its top bar).
    static void RefreshMainWallet();
    /// The currency shop's wallet, when the shop is shown.
    static void RefreshShopWallet();
    /// The reward sound, once.
    static void PlayGetRewardSound();
    /// The current game state's name; empty before the first.
    static std::string CurrentState();
    /// Whether a race runs in the current state.
    static bool InRace();
};
