/*
 * Fills the race end's table with lambdas that open, hide or query the race pages, so the caller
 * of an entry needs no page class. Entries that open a page create it if needed, while the hide
 * and pending entries only look it up and accept that it is absent.
 */
#include "ui_race/RacePagesInstaller.h"

#include "race/RaceResultPages.h"
#include "ui/UISystem.h"
#include "ui_race/UIPFinishMission.h"
#include "ui_race/UIPGetNewFunction.h"
#include "ui_race/UIPGunProbation.h"
#include "ui_race/UIPMissionFailHelper.h"
#include "ui_race/UIPRandomReward.h"

namespace {

constexpr const char* kPageFolder = "QyxUI/Page/";

/// The page of the class, created on first use and shown with its animation.
template <typename T>
T* ShowPage() {
    T* page = UISystem::instance().CreateAndGetUIPage<T>(kPageFolder);
    if (page) page->AnimationShow();
    return page;
}

// Installed with the program, so the race end opens the pages from its first race on.
const bool kInstalled = (RacePagesInstaller::Install(), true);

}  // namespace

// Each call assigns the same entries again, so repeating it leaves the table in the same state.
void RacePagesInstaller::Install() {
    RaceResultPages& pages = RaceResultPages::Current();
    // The score's fields are passed by position, so their order must match the parameters of
    // SetScoreDelay.
    pages.showFinishMission = [](const RaceResultPages::Score& s) {
        if (UIPFinishMission* page = ShowPage<UIPFinishMission>())
            page->SetScoreDelay(s.delay, s.unlock, s.win, s.stars, s.rank, s.coin, s.baseCoin, s.score, s.crystal,
                                s.baseCrystal, s.chest, s.fragment, s.baseFragment);
    };
    pages.hideFinishMission = [] {
        if (auto* page = UISystem::instance().GetUIPage<UIPFinishMission>()) page->Hide();
    };
    // Creates the page to hold the notice but does not start its show animation.
    pages.addNewFunctionInfo = [](const std::string& title, const std::string& text) {
        if (auto* page = UISystem::instance().CreateAndGetUIPage<UIPGetNewFunction>(kPageFolder)) page->AddInfo(title, text);
    };
    // A page that does not exist counts as having nothing pending.
    pages.newFunctionPending = [] {
        auto* page = UISystem::instance().GetUIPage<UIPGetNewFunction>();
        return page && !page->InfoEmpty();
    };
    pages.showGunProbation = [] { ShowPage<UIPGunProbation>(); };
    pages.showMissionFailHelper = [] { ShowPage<UIPMissionFailHelper>(); };
    pages.showRandomReward = [] { ShowPage<UIPRandomReward>(); };
}
