#include "app/state/GSMainMenu.h"

#include "app/audio/AudioSystem.h"
#include "app/menu/LogicMainMenu.h"

void GSMainMenu::OnActivate(const std::string&) {
    LogicMainMenu& menu = LogicMainMenu::instance();
    menu.DoInit();
    AudioSystem::instance().pBGMusic().Play(MAIN_MENU_MUSIC);
    menu.AddGestureListener();
}

void GSMainMenu::OnDeactivate(const std::string& stateNext) { LogicMainMenu::instance().DoDestroy(stateNext); }
