/*
 * Takes the player back one step from the endless screens. mPageState holds the open page: 0 for
 * none, 1 for the rules, 2 for the top list and 3 for the winners. Return() closes that page, or
 * at 0 leaves for the main menu after a short block. The closing methods set the state back to 0
 * only when the page exists.
 */
#include <string>

#include "engine/ui/Text.h"
#include "foundation/TextSystem.h"
#include "race/IEndlessRule.h"
#include "race/LogicEndless.h"
#include "race/RaceHooks.h"
#include "ui/UIBlockOP.h"
#include "ui/UISystem.h"

// The endless logic's page side: Back on the endless screens and the opening and closing of the rule,
// top-list and winners pages.

namespace {

constexpr const char* PAGE_FOLDER = "QyxUI/Page/";
constexpr const char* RULE_PAGE = "UIPEndlessRule";
constexpr const char* TOP_LIST_PAGE = "UIPEndlessTopList";
constexpr const char* WINNERS_PAGE = "UIPEndlessWinners";
constexpr const char* MAIN_MENU_STATE = "GSMainMenu";
constexpr float TO_MAIN_MENU_WAIT = 0.3f;

/// Hide the page of the class with its exit animation; whether it lives.
bool ClosePage(const char* className) {
    UIPageCore* page = UISystem::instance().GetUIPage(std::string(className));
    if (!page) return false;
    page->AnimationHide();
    return true;
}

}  // namespace

void LogicEndless::Return() {
    switch (mPageState) {
        case 0:
            SetDoNotEscape(true);
            AnimationHideUI();
            // The id of this block is not stored in mBlockPageId, so EndWait() cannot end it. Its
            // finish callback clears the do-not-escape flag set above.
            UISystem::pUIBlockOP().Begin(TO_MAIN_MENU_WAIT,
                                         [](const std::any& data) { LogicEndless::instance().OnBlockOPFinish_ToMainMenu(data); });
            break;
        case 1: CloseRulePage(); break;
        case 2: CloseTopListPage(); break;
        case 3: CloseWinnersPage(); break;
        default: break;
    }
}

void LogicEndless::AnimationHideUI() {
    HidePage("UIPEndlessChoose");
    HidePage("UIPMainTop");
}

// Without a hook the game state does not change, but the do-not-escape flag is cleared all the
// same.
void LogicEndless::OnBlockOPFinish_ToMainMenu(const std::any&) {
    SetDoNotEscape(false);
    if (auto& hook = RaceHooks::Current().changeGameState) hook(MAIN_MENU_STATE);
}

void LogicEndless::ShowRulePage() {
    UIPageCore* page = UISystem::instance().CreateAndGetUIPage(PAGE_FOLDER, RULE_PAGE);
    if (!page) return;
    if (auto* rule = dynamic_cast<IEndlessRule*>(page); rule && rule->pTxtContent())
        rule->pTxtContent()->SetText(TextSystem::instance().pGameText().GetData("endless_mode_msg"));
    page->AnimationShow();
    mPageState = 1;
    mWasShowRulePage = true;
    // Only the first opening asks for the player's data. The flag is set afterwards even when the
    // cache served the call or no request went out.
    if (!isAlreadyGetRuleData) BeginGetMyInfo();
    isAlreadyGetRuleData = true;
}

void LogicEndless::CloseRulePage() {
    if (ClosePage(RULE_PAGE)) mPageState = 0;
}

void LogicEndless::CloseTopListPage() {
    if (ClosePage(TOP_LIST_PAGE)) mPageState = 0;
}

void LogicEndless::CloseWinnersPage() {
    if (ClosePage(WINNERS_PAGE)) mPageState = 0;
}
