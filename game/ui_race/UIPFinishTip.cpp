/*
 * Lights one of two banners and books the page's own hiding; OnShow blanks both, so the page has
 * to be shown before ShowWinOrLose, or the show would clear the chosen banner again.
 */
#include "ui_race/UIPFinishTip.h"

#include "ui/UIBlockOP.h"
#include "ui/UIPageRegistry.h"
#include "ui/UISystem.h"

KIVO_REGISTER_PAGE(UIPFinishTip);

void UIPFinishTip::OnCreateChild() {
    mImgWin = engine::Handle<engine::Image>(GetChildCtrl<engine::Image>("FinishTip/Win"));
    mImgLose = engine::Handle<engine::Image>(GetChildCtrl<engine::Image>("FinishTip/Lose"));
}

void UIPFinishTip::OnShow() {
    UIPageCore::OnShow();
    for (engine::Image* banner : {mImgWin.Get(), mImgLose.Get()})
        if (banner) banner->gameObject()->SetActive(false);
}

void UIPFinishTip::ShowWinOrLose(bool win) {
    if (engine::Image* banner = win ? mImgWin.Get() : mImgLose.Get()) banner->gameObject()->SetActive(true);
    // The timer holds a handle instead of a raw this, so a page deleted before the time is up
    // makes the callback do nothing.
    engine::Handle<UIPFinishTip> self(this);
    UISystem::pUIBlockOP().BeginNoBlock(SHOW_SECONDS, [self](const std::any& data) {
        if (UIPFinishTip* page = self.Get()) page->OnBlockOPFinishToShowTips(data);
    });
}

void UIPFinishTip::OnBlockOPFinishToShowTips(const std::any&) { Hide(); }
