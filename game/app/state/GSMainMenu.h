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
};
