#include "app/state/GSMainMenu.h"

#include "app/audio/AudioSystem.h"
#include "app/menu/LogicMainMenu.h"
#include "app/state/MenuStatePages.h"

void GSMainMenu::OnActivate(const std::string&) {
    LogicMainMenu& menu = LogicMainMenu::instance();
    menu.DoInit();
    MenuStatePages::ShowTopBar();
    if (MenuStatePages::ShowPage(MenuStatePages::BOTTOM_BAR)) menu.IfBestCpShowTips();
    MenuStatePages::ShowPage(MenuStatePages::SHORTCUT);
    AudioSystem::instance().pBGMusic().Play(MAIN_MENU_MUSIC);
    menu.AddGestureListener();
    MenuStatePages::ShowTouchPage();
}

void GSMainMenu::OnDeactivate(const std::string& stateNext) {
    LogicMainMenu::instance().DoDestroy(stateNext);
    MenuStatePages::DeletePage(MenuStatePages::BOTTOM_BAR);
    MenuStatePages::HideTouchPage();
}
