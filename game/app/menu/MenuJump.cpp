/*
 * Joins page hiding, the input block and the state switch into one screen change. The
 * do-not-escape flag is set before each block begins and cleared in the block's callback, so Back
 * stays held until that callback runs.
 */
#include "app/menu/MenuJump.h"

#include "app/MainObj.h"
#include "app/state/GameStateMgr.h"
#include "ui/UIBlockOP.h"
#include "ui/UISystem.h"

void MenuJump::SetDoNotEscape(bool value) {
    if (MainObj* main = MainObj::instance()) main->pDoNotEscape(value);
}

UIPageCore* MenuJump::VisiblePage(const char* className) {
    UIPageCore* page = UISystem::instance().GetUIPage(className);
    return page && page->pVisible() ? page : nullptr;
}

void MenuJump::HideVisible(std::initializer_list<const char*> classNames) {
    for (const char* className : classNames)
        if (UIPageCore* page = VisiblePage(className)) page->AnimationHide();
}

void MenuJump::ChangeStateAfterBlock(const std::string& stateName) {
    SetDoNotEscape(true);
    UISystem::pUIBlockOP().Begin(BLOCK_SECONDS, [stateName](const std::any&) {
        // Cleared before the switch, so the state change begins with the flag off.
        SetDoNotEscape(false);
        GameStateMgr::instance().ChangeToGameState(stateName);
    });
}

void MenuJump::HoldBackForBlock() {
    SetDoNotEscape(true);
    UISystem::pUIBlockOP().Begin(BLOCK_SECONDS, [](const std::any&) { SetDoNotEscape(false); });
}
