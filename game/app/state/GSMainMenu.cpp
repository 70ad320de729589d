#include "app/state/GSMainMenu.h"

#include "app/audio/AudioSystem.h"

void GSMainMenu::OnActivate(const std::string&) { AudioSystem::instance().pBGMusic().Play(MAIN_MENU_MUSIC); }
