#include "app/state/GSEndlessMode.h"

#include "app/state/MenuStatePages.h"
#include "race/LogicGame.h"
#include "ui/UIPageCore.h"
#include "ui/UISystem.h"

void GSEndlessMode::OnActivate(const std::string&) {
    // The tip page waits hidden for the race to call it up.
    UIPageCore* tips = UISystem::instance().CreateAndGetUIPage(MenuStatePages::PAGE_FOLDER, NEXT_TIPS_PAGE);
    if (tips && tips->pVisible()) tips->Hide();
    LogicGame::instance().StartGame(EBattleMode::EndlessMode);
}

void GSEndlessMode::OnDeactivate(const std::string&) {
    for (const char* page : RACE_PAGES) MenuStatePages::DeletePage(page);
}
