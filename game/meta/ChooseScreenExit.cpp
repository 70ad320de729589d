/*
 * Moves from a choose screen to another game state in two halves, Leave and Arrive. Leave ends by
 * starting the block, and nothing here calls Arrive, so the finish callback has to reach it or
 * Back stays off.
 */
#include "meta/ChooseScreenExit.h"

#include "meta/MetaHooks.h"
#include "ui/UISystem.h"

bool ChooseScreenExit::HasReadyMission() { return MetaHooks::Current().mLogicMissionChooseReadyInfoMissioinId() != 0; }

void ChooseScreenExit::HoldBack() { MetaHooks::Current().mMainObjSetDoNotEscape(true); }

void ChooseScreenExit::HidePages(std::initializer_list<const char*> classNames, bool onlyVisible) {
    for (const char* name : classNames) {
        UIPageCore* page = UISystem::instance().GetUIPage(name);
        // With onlyVisible false, a page that exists but is not visible gets AnimationHide too.
        if (page && (!onlyVisible || page->pVisible())) page->AnimationHide();
    }
}

void ChooseScreenExit::BeginBlock(UIBlockOP::OnBlockOPFinish finish) {
    UISystem::pUIBlockOP().Begin(BLOCK_SECONDS, std::move(finish));
}

void ChooseScreenExit::Leave(const std::function<void()>& hidePages, UIBlockOP::OnBlockOPFinish finish) {
    HoldBack();
    hidePages();
    BeginBlock(std::move(finish));
}

void ChooseScreenExit::Arrive(const char* stateName) {
    MetaHooks& hooks = MetaHooks::Current();
    hooks.mMainObjSetDoNotEscape(false);
    hooks.mGameStateMgrChangeToGameState(stateName);
}
