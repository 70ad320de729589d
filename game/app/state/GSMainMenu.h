#pragma once

#include "app/state/GSBase.h"

/// The main menu of the scene "UIMainScene".
class GSMainMenu : public GSBase {
public:
    static constexpr const char* STATE_NAME = "GSMainMenu";
    static constexpr const char* MAIN_MENU_MUSIC = "MainBGM1";
    GSMainMenu() : GSBase(STATE_NAME) {}

    void OnActivate(const std::string& statePrev) override;
    void OnDeactivate(const std::string& stateNext) override;

    /// After the comeback reward page closes: the sign-in page when a claim is open, else the gift page.
    static void AfterReward();
    /// At most one pop-up on entering: the due comeback reward, else on the first entry after start-up the
    /// sign-in page when a claim is open, else (not in the first game) the main-menu gift page.
    static void ShowPopup(const std::string& statePrev);
};
