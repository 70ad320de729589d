/*
 * Carries the endless mode from wave to wave, back to its menu and into pause. Both the next wave
 * and the way to the menu begin by forbidding escape and starting a UIBlockOP wait; when the wait
 * ends, a callback fetches the instance again, allows escape and makes the actual change. A new
 * wave resets fields here and in LogicGame together. Leaving for the menu sets mStopUpdate, after
 * which a pause request is ignored.
 */
#include "engine/math/Random.h"
#include "race/IEndlessBattleTop.h"
#include "race/LogicEndless.h"
#include "race/LogicGame.h"
#include "race/RaceHooks.h"
#include "ui/UIBlockOP.h"
#include "ui/UISystem.h"

namespace {

constexpr float WAVE_SECONDS = 30.0f;
constexpr float JUMP_TO_MENU_WAIT = 0.5f;
constexpr const char* BATTLE_TOP_PAGE = "UIPEndlessBattleTop";

}  // namespace

void LogicEndless::RandomEndlessEnemy() {
    mRandomEnemy_1_Code = static_cast<uint32_t>(engine::Random::Range(1, 5));
    mRandomEnemy_2_Code = static_cast<uint32_t>(engine::Random::Range(1, 8));
    mRandomEnemy_2_1_Code = static_cast<uint32_t>(engine::Random::Range(1, 3));
}

void LogicEndless::BeginShowEndlessNextTipPage(float delayShow) {
    mIsShowingNextTipPage = true;
    SetDoNotEscape(true);
    UISystem::pUIBlockOP().Begin(delayShow,
                                 [](const std::any& data) { LogicEndless::instance().OnBlockOPFinishToShowNextTipPage(data); });
}

void LogicEndless::OnBlockOPFinishToShowNextTipPage(const std::any&) {
    SetDoNotEscape(false);
    mIfOverTime = false;
    ++mCurMonsterWave;
    mCurWaveActiveTime = 0.0f;
    LogicGame& game = LogicGame::instance();
    game.mCurMissionWaveChestCnt = 0;
    // Without the page just the animation is left out; the wave still begins, with its clocks at 0
    // and 30 seconds to run.
    if (UIPageCore* tips = UISystem::instance().GetUIPage(std::string("UIPEndlessNextTips"))) tips->AnimationShow();
    game.mGameTimeElapse = 0.0f;
    mTotalTime = WAVE_SECONDS;
}

void LogicEndless::AnimationJumpToEndlessMenu() {
    SetDoNotEscape(true);
    if (UIPageCore* top = UISystem::instance().GetUIPage(std::string(BATTLE_TOP_PAGE))) top->AnimationHide();
    UISystem::pUIBlockOP().Begin(JUMP_TO_MENU_WAIT,
                                 [](const std::any& data) { LogicEndless::instance().OnBlockOPFinishToEndlessMenu(data); });
}

void LogicEndless::OnBlockOPFinishToEndlessMenu(const std::any&) {
    SetDoNotEscape(false);
    // Set before the hook runs, so a pause request made during the state change is already
    // ignored.
    mStopUpdate = true;
    if (auto& hook = RaceHooks::Current().changeGameStateInScene) hook("GSEndlessChoose", "UIMainScene");
}

void LogicEndless::PauseEndlessBattle() {
    if (mStopUpdate) return;
    UIPageCore* top = UISystem::instance().GetUIPage(std::string(BATTLE_TOP_PAGE));
    // Casting a null page gives null, so testing battle covers both a missing page and one of
    // another type, and top is not null where it is read.
    if (auto* battle = dynamic_cast<IEndlessBattleTop*>(top); battle && top->pVisible()) battle->PauseEndlessBattle();
}

void LogicEndless::PauseEndless(bool, float) {}

void LogicEndless::StartEndless() {}

void LogicEndless::ReplayEndless() {}

void LogicEndless::FinishEndless(float, bool) {}

void LogicEndless::FinishEndlessDelay(float, bool) {}

void LogicEndless::OnBlockOPFinish_ToSetScore(const std::any&) {}

void LogicEndless::DoUpdate(float) {}

void LogicEndless::OnBlockOPFinish_ToFinishEndless(const std::any&) { SetDoNotEscape(false); }
