// The start sequence of a race: the mode tip card, the first race's teaching, the countdown and the start.

#include <cmath>
#include <cstdio>
#include <vector>

#include "data/archive/PlayerArchiveMgr.h"
#include "data/config/MissionCfg.h"
#include "engine/core/Transform.h"
#include "engine/resources/Instantiate.h"
#include "foundation/FormatArg.h"
#include "race/CameraMgr.h"
#include "race/IMissionTip.h"
#include "race/IRaceMenu.h"
#include "race/LogicGame.h"
#include "race/NPC.h"
#include "race/RaceAudio.h"
#include "ui/UIBlockOP.h"
#include "ui/UIFloatTips.h"
#include "ui/UIPageCore.h"
#include "ui/UISystem.h"

namespace {

constexpr const char* COUNTDOWN_EFFECT_PATH = "Effect/321GO";
constexpr float COUNTDOWN_EFFECT_SECONDS = 5.0f;
constexpr float ELIMINATION_FIRST_EXTRA = 5.0f;

/// A number as plain text: no decimals for a whole number, else the shortest form.
std::string PlainNumber(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

}  // namespace

// Each mode's card is shown once per archive. The first race of a mode goes through the card,
// whose closing leads to Show321GO; later races, and a race without archive info, go there
// directly.
void LogicGame::OnBlockOPFinishToShow321GO(const std::any&) {
    const MissionCfg* mission = pCurMissionCfg();
    // The mission's own mode decides which card counts as seen; mRaceMode stands in only when
    // there is no mission.
    ERaceMode key = mission ? mission->pRealRaceMode() : mRaceMode;
    PlayerArchiveMgr& archive = PlayerArchiveMgr::instance();
    PlayerArchiveInfo* info = archive.pPlayerArchiveInfo();
    if (!info || info->mRaceModeTips.Find(key) != 0) {
        Show321GO();
        return;
    }
    // Marked and saved before the page is created, so the card counts as seen even if its page
    // cannot be made.
    info->mRaceModeTips.Set(key, 1);
    archive.SaveRaceModeTipsData(true);
    PauseGame(true);
    auto* tip = dynamic_cast<IMissionTip*>(UISystem::instance().CreateAndGetUIPage(PAGE_FOLDER, "UIPMissionTip"));
    if (!tip) {
        // Without the card the countdown starts at once.
        Show321GO();
        return;
    }
    // The race stays paused while the card is up; Show321GO, run when it closes, either lifts the
    // pause or keeps it for the teaching page.
    tip->pHideFun([] { return LogicGame::instance().Show321GO(); });
    if (auto* page = dynamic_cast<UIPageCore*>(tip)) page->AnimationShow();
}

// In the very first race this stops at the teaching page with the race paused, and After_Talk
// starts the countdown instead. The result is 1 on both paths.
int32_t LogicGame::Show321GO() {
    PlayerArchiveInfo* info = PlayerArchiveMgr::instance().pPlayerArchiveInfo();
    if (info && info->m_IsFirstInGame) {
        PauseGame(true);
        if (UIPageCore* teach = UISystem::instance().CreateAndGetUIPage(PAGE_FOLDER, "UIPFirstGameTeach"))
            teach->AnimationShow();
        return 1;
    }
    PauseGame(false);
    StartCountdown();
    ShowModeTip();
    return 1;
}

void LogicGame::After_Talk(const std::any&) {
    PlayerArchiveMgr& archive = PlayerArchiveMgr::instance();
    PlayerArchiveInfo* info = archive.pPlayerArchiveInfo();
    // The flag is cleared below, so a second call returns here and cannot start a second
    // countdown.
    if (!info || !info->m_IsFirstInGame) return;
    PauseGame(false);
    archive.SaveCurrGuideState(true);
    info->m_IsFirstInGame = false;
    archive.SaveIsFirstInGame(true);
    UISystem::pFloatTips().PopTips();
    // The first race may be of any mode: its tip, and a time limit's deadline and clock, as the countdown
    // of a later race sets them; the speed race's tip alone left a time-limit race lost at once.
    ShowModeTip();
    StartCountdown();
}

void LogicGame::StartCountdown() {
    // The end of this wait is what starts the race. It is begun before the effect is made, so a
    // missing effect costs only the picture and its sound.
    UISystem::pUIBlockOP().BeginNoBlock(COUNTDOWN_SECONDS,
                                        [](const std::any& data) { LogicGame::instance().OnBlockOPFinishToStart(data); });
    engine::GameObject* effect = engine::Instantiate(COUNTDOWN_EFFECT_PATH);
    if (!effect) return;
    RaceAudio::Current().PlaySoundInChildren(effect->transform());
    CameraMgr::instance().SetTargetOnScreenCamera(effect->transform(), 0.0f, 0.0f, 0.0f);
    engine::GameObject::Destroy(effect, COUNTDOWN_EFFECT_SECONDS);
}

void LogicGame::ShowModeTip() {
    UIFloatTips& tips = UISystem::pFloatTips();
    switch (mRaceMode) {
        case ERaceMode::JingSuSaiMode: tips.Show_GT("Race.JingSuSai.Text"); break;
        case ERaceMode::TaoTaiSaiMode: tips.Show_GT("Race.TaoTaiSai.Text"); break;
        case ERaceMode::DuiKangSaiMode: tips.Show_GT("Race.DuiKangSai.Text"); break;
        case ERaceMode::TiaoZhanSaiMode: tips.Show_GT("Race.TiaoZhanSai.Text"); break;
        case ERaceMode::XianShiSaiMode: {
            const MissionCfg* mission = pCurMissionCfg();
            // The deadline must be set before the text and the clock below use it. 125 seconds
            // gives 2 minutes and 5 seconds, shown as "2" and "05"; without a mission it is 0,
            // shown as "0" and "00".
            mDeadline = mission ? mission->mDeadline : 0.0f;
            float minutes = std::floor(mDeadline / 60.0f);
            float seconds = mDeadline - 60.0f * minutes;
            std::vector<KivoUtility::FormatArg> args{
                std::string(PlainNumber(std::round(minutes))),
                seconds >= 10.0f ? PlainNumber(std::round(seconds)) : "0" + PlainNumber(seconds)};
            tips.Show_GT("Race.XianShiSai.Text", args);
            if (std::shared_ptr<IRaceMenu> hud = mUIPage.lock()) hud->RefreshLimitTimeUI(mDeadline);
            break;
        }
        default: break;
    }
}

void LogicGame::OnBlockOPFinishToStart(const std::any&) {
    std::shared_ptr<IRaceMenu> hud = mUIPage.lock();
    if (mRaceMode == ERaceMode::TaoTaiSaiMode) {
        const MissionCfg* mission = pCurMissionCfg();
        // The first elimination deadline is 5 seconds longer than the mission's: 30 becomes 35. It
        // is set here and not in ShowModeTip, so it is fresh when the engines start.
        mDeadline = (mission ? mission->mDeadline : 0.0f) + ELIMINATION_FIRST_EXTRA;
        mTaoTaiSaiFirstShowTip = true;
        if (hud) hud->RefreshLimitTimeUI(mDeadline);
    }
    StartEngineNow();
    mStartRace = true;
    CameraMgr::instance().SetFollow(mPlayerHost);
    // The HUD is held weakly and may be gone; the race has already started by this point, and only
    // the HP displays are left out.
    if (!hud) return;
    hud->initHpTips();
    hud->pEHpTipsCnt(0);
    for (const std::shared_ptr<NPC>& racer : mPlayersList)
        if (racer->pIsAi()) hud->initEnemyHpTips(racer->mAI_id);
}
