// The end of a race: stars and awards with their multipliers, the unlocks, the grants (with the result, in
// one save), the result page and what follows it; the revive of the player's racer and the replay with the
// trial vehicle.

#include <cmath>

#include "data/ItemSystem.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "data/config/MissionCfg.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "foundation/SimpleLSManager.h"
#include "foundation/TimeHelper.h"
#include "foundation/TextSystem.h"
#include "race/CameraMgr.h"
#include "race/IFinishTip.h"
#include "race/IRaceMenu.h"
#include "race/LogicEndless.h"
#include "race/LogicGame.h"
#include "race/NPC.h"
#include "race/RaceAudio.h"
#include "race/RaceHooks.h"
#include "race/RaceMetaServices.h"
#include "race/RaceResultPages.h"
#include "ui/ESysMsgDlgBtn.h"
#include "ui/UIBlockOP.h"
#include "ui/UIFloatTips.h"
#include "ui/UIPageCore.h"
#include "ui/UIPageRegistry.h"
#include "ui/UISystem.h"

namespace {

constexpr uint32_t PACK_INVINCIBLE = 10016;
constexpr uint32_t PACK_REVIVE = 10017;
constexpr uint32_t PACK_DOUBLE_COIN = 10027;
// FinishGame starts these waits in the same call, so their lengths set the order: the task check
// first, then the result page, then the rating or random card.
constexpr float CHECK_TASK_DELAY = 2.3f;
constexpr float RESULT_PAGE_DELAY = 4.0f;
constexpr float RATING_DELAY = 8.5f;
constexpr int32_t SWITCH_RATE_LESS_MISSION_ID = 2;
constexpr int32_t SWITCH_RATE_LEAST_STAR_CNT = 3;
constexpr int32_t SWITCH_RANDOMCARD_AT_FINISH = 8;
// Bounds the endless base coins before multipliers. From this value on they become the cap plus a
// random extra, so they can end above it.
constexpr uint32_t ENDLESS_COIN_CAP = 1500;
const char* const NEW_FUNCTION_TITLE = "NewFunctionTip.Title";

std::string GameText(std::string_view key) { return TextSystem::instance().pGameText().GetData(key); }

/// A whole count times a multiplier in single precision, to the nearest whole number with halves to even.
uint32_t Multiply(uint32_t count, float mul) {
    return static_cast<uint32_t>(std::nearbyint(static_cast<float>(count) * mul));
}

bool EverBought(uint32_t pack) {
    auto& hook = RaceMetaServices::Current().isEverBuy;
    // With no hook set the pack counts as not bought.
    return hook && hook(pack);
}

int32_t VipLevel() {
    auto& hook = RaceMetaServices::Current().vipLevel;
    int32_t level = hook ? hook() : 0;
    // A level outside 0 to 4 is treated as none, not clamped: 5 gives 0, not 4.
    return level >= 0 && level <= 4 ? level : 0;
}

}  // namespace

void LogicGame::ApplyAwardMultipliers(bool allCounts) {
    float coinMul = 1.0f;
    float crystalMul = 1.0f;
    switch (VipLevel()) {
        case 1: coinMul = 1.4f; break;
        case 2: coinMul = 1.7f; break;
        case 3: coinMul = 1.7f; crystalMul = 1.4f; break;
        case 4: coinMul = 2.0f; crystalMul = 2.0f; break;
        default: break;
    }
    mCoin = Multiply(mCoin, coinMul);
    mBaseCoinCnt = Multiply(mBaseCoinCnt, coinMul);
    mCrystal = Multiply(mCrystal, crystalMul);
    mBaseCrystalCnt = Multiply(mBaseCrystalCnt, crystalMul);
    // The score follows the crystal multiplier, so levels 1 and 2 leave it as it was.
    mScore = Multiply(mScore, crystalMul);
    mCoin = Multiply(mCoin, mCharacterCoinMul);
    mBaseCoinCnt = Multiply(mBaseCoinCnt, mCharacterCoinMul);
    if (!EverBought(PACK_DOUBLE_COIN)) return;
    mCoin *= 2;
    mBaseCoinCnt *= 2;
    // Endless races pass false and double their coins alone; missions double the other awards too.
    if (!allCounts) return;
    mBaseCrystalCnt *= 2;
    mBaseFragmentCnt *= 2;
    mChest *= 2;
    mCrystal *= 2;
    mFragment *= 2;
}

// Ends a mission race once; later calls return at the mRaceOver check. Stars, awards, unlocks and
// grants are settled at once inside the save scope, while the task check, result page and rating
// are queued and read the members left here. Those members must therefore stay untouched until the
// queued calls have run.
void LogicGame::FinishGame(bool win) {
    if (mRaceOver) return;
    if (auto& hook = RaceHooks::Current().finishGame) hook(win);
    mIfShowRating = false;
    ShowFinishTip(win);
    // Set before EndTheRace, which shows this text as a floating tip.
    if (!win && mPlayerHost && mPlayerHost->mHp < 1) mFinishGameTips = GameText("Game.fail.Text.hp0");
    mRaceOver = true;
    mFinishTime = mTimeEscape;

    PlayerArchiveMgr& archive = PlayerArchiveMgr::instance();
    PlayerArchiveInfo* info = archive.pPlayerArchiveInfo();
    const MissionCfg* mission = pCurMissionCfg();
    uint32_t missionId = mCurMissionInfo ? mCurMissionInfo->mItemId : 0;
    // Without player data, a mission or its record, nothing is awarded or stored, but the ending
    // still plays and the result page is still queued.
    std::shared_ptr<MissionArchiveInfo> record = info && mission ? archive.GetMissionArchive(missionId) : nullptr;
    if (record) {
        // The result and its grants reach the disk in one save, as a purchase does: a kill after the finish
        // finds the save before the race or with all of it, never the win without its coins.
        SimpleLSManager::SaveScope wholeResult;
        // The trial vehicle ends with the race: the player's own one is put back inside the save
        // scope. The request flag then holds back a further trial offer, unless the invincible
        // pack was bought.
        if (mIfProbationGun) {
            info->mCurGunId = mTrueGunId;
            mIfProbationGun = false;
            mIfRequestInvincible = true;
        }
        // The cast drops the fraction, so a race of 75.9 adds 75.
        info->pMissionPlaySecAccCnt(info->pMissionPlaySecAccCnt() + static_cast<uint32_t>(mTimeEscape));
        if (win) {
            info->pMissionWinAccCnt(info->pMissionWinAccCnt() + 1);
            // Places 1, 2 and 3 give 3, 2 and 1 stars. A win from a lower place gives none, and so
            // unlocks nothing further down.
            mStarCnt = mCurRank == 1 ? 3 : mCurRank == 2 ? 2 : mCurRank == 3 ? 1 : 0;
            mGet3StarCnt = mCurRank == 1 ? 1 : 0;
            // Earlier stars mark a repeat win. This has to be read before the new stars are
            // written to the record below, or a first pass would be paid as a repeat.
            if (record->mStarCnt > 0) {
                mIfFirstPass = false;
                mBaseCoinCnt = static_cast<uint32_t>(std::max(0, mission->mCommonAwardCoin));
                mBaseCrystalCnt = static_cast<uint32_t>(std::max(0, mission->mCommonAwardCrystal));
            } else {
                mIfFirstPass = true;
                mBaseCoinCnt = static_cast<uint32_t>(std::max(0, mission->mFirstPassAwardCoin));
                mBaseCrystalCnt = static_cast<uint32_t>(std::max(0, mission->mFirstPassAwardCrystal));
                mBaseFragmentCnt = static_cast<uint32_t>(std::max(0, mission->mFirstPassAwardFragment));
            }
            // A stored best time at or above the race clock is beaten; the first win only sets one.
            mIfNewScore = record->mFinishBestTime >= mTimeEscape;
            ApplyAwardMultipliers(true);
            mIfShowRandomCard = true;
        } else {
            mStarCnt = 0;
            mGet3StarCnt = 0;
            mBaseCoinCnt = mBaseCrystalCnt = mBaseFragmentCnt = 0;
            // A loss also wipes what was picked up on the track, so the result page shows zeros;
            // Grant is not called either.
            mCoin = mChest = mCrystal = mFragment = mScore = 0;
        }
        bool changed = false;
        // A stored time of zero or less means there is none yet, so the first win sets it. After
        // that only a strictly shorter time is written.
        if (win && (record->mFinishBestTime <= 0.0f || mTimeEscape < record->mFinishBestTime)) {
            record->mFinishBestTime = mTimeEscape;
            changed = true;
        }
        // Stored stars never go down here. With 2 stored, a win with 3 raises them and walks the
        // unlocks, while another 2 leaves both alone.
        if (mStarCnt > record->mStarCnt) {
            record->mStarCnt = mStarCnt;
            UnlockAfter(missionId);
            changed = true;
        }
        if (changed) archive.SaveMissionData(false);
        // Comes after ApplyAwardMultipliers, so the archive receives the same scaled counts that
        // the result page shows.
        if (win) Grant(true);
    }
    if (win)
        UISystem::pUIBlockOP().BeginNoBlock(CHECK_TASK_DELAY,
                                            [](const std::any& data) { LogicGame::instance().OnBlockOPCheckTask(data); });
    // Arms the trial offer after a race without stars; OnBlockOPFinishToShowFinishPage uses it up
    // when the result page comes.
    if (mStarCnt == 0 && (!mIfRequestInvincible || EverBought(PACK_INVINCIBLE))) mIfShowGunProbation = true;
    EndTheRace(win);
    // A win in this mode is shown as first place. The change waits until the stars have been
    // worked out from the real rank, and the result page reads it later.
    if (mission && mission->pRealRaceMode() == ERaceMode::DuiKangSaiMode && win) mCurRank = 1;
    UISystem::pUIBlockOP().BeginNoBlock(
        RESULT_PAGE_DELAY, [](const std::any& data) { LogicGame::instance().OnBlockOPFinishToShowFinishPage(data); });

    RaceHooks& hooks = RaceHooks::Current();
    RaceResultPages& pages = RaceResultPages::Current();
    // An unset hook reads as false or 0, and a least mission of 0 turns the rating prompt off.
    bool cardSwitch = hooks.switchBool && hooks.switchBool(SWITCH_RANDOMCARD_AT_FINISH);
    int32_t leastMission = hooks.switchNumber ? hooks.switchNumber(SWITCH_RATE_LESS_MISSION_ID) : 0;
    int32_t leastStars = hooks.switchNumber ? hooks.switchNumber(SWITCH_RATE_LEAST_STAR_CNT) : 0;
    bool shown = pages.ratingWasShown && pages.ratingWasShown();
    bool rated = hooks.isRated && hooks.isRated();
    // The prompt needs all of these: not shown before, switched on, not yet rated, enough stars
    // and a mission far enough along.
    if (!shown && leastMission > 0 && !rated && static_cast<int32_t>(mStarCnt) >= leastStars &&
        static_cast<int32_t>(missionId) >= leastMission) {
        // Marked as shown when queued, not when the dialog opens, so a later race does not queue
        // it again.
        if (pages.markRatingShown) pages.markRatingShown();
        // The rating dialog and the random card share one delay. When both are due, the card is
        // not queued itself; this flag travels with the rating call and tells its page that the
        // card should follow.
        bool cardAfter = cardSwitch && mIfShowRandomCard;
        UISystem::pUIBlockOP().Begin(
            RATING_DELAY, [](const std::any& data) { LogicGame::instance().OnBlockOPFinishPopRatingDialog(data); },
            cardAfter);
        mIfShowRating = true;
        return;
    }
    if (cardSwitch && mIfShowRandomCard)
        UISystem::pUIBlockOP().Begin(
            RATING_DELAY, [](const std::any& data) { LogicGame::instance().OnBlockOPFinishPopRandomReward(data); });
}

void LogicGame::ShowFinishTip(bool win) {
    if (!UIPageRegistry::Has("UIPFinishTip")) return;
    UIPageCore* page = UISystem::instance().CreateAndGetUIPage(PAGE_FOLDER, "UIPFinishTip");
    if (!page) return;
    page->Show();
    if (auto* tip = dynamic_cast<IFinishTip*>(page)) tip->ShowWinOrLose(win);
}

// The shared ending of both race kinds. FinishEndless passes true even when the racer died, so an
// endless run closes with the win sound.
void LogicGame::EndTheRace(bool win) {
    if (auto& hook = RaceHooks::Current().musicFadeOut) hook();
    StopComboNow();
    StopPlayerAimEffectNow();
    if (std::shared_ptr<IRaceMenu> hud = mUIPage.lock()) hud->HideRaceMenu();
    if (mPlayerHost) mPlayerHost->StopEngineNow();
    RaceAudio::Current().PlayGameSound(win ? "Win" : "Lose");
    if (!mFinishGameTips.empty()) UISystem::pFloatTips().Show(mFinishGameTips);
    CameraMgr::instance().SwitchFinishAnimaCamera();
}

// Walks forward from the finished mission, opening the next one where allowed and passing over
// those already open, until it meets one that is missing or must stay locked. Needs player data to
// exist, which its caller has checked. Saving the mission records is left to the caller.
void LogicGame::UnlockAfter(uint32_t missionId) {
    PlayerArchiveMgr& archive = PlayerArchiveMgr::instance();
    PlayerArchiveInfo* info = archive.pPlayerArchiveInfo();
    RaceMetaServices& meta = RaceMetaServices::Current();
    RaceResultPages& pages = RaceResultPages::Current();
    auto notice = [&pages](const char* text) {
        if (pages.addNewFunctionInfo) pages.addNewFunctionInfo(GameText(NEW_FUNCTION_TITLE), GameText(text));
    };
    const MissionCfgMgr& missions = ItemSystem::instance().pMissionCfgMgr();
    uint32_t m = missionId;
    for (;;) {
        std::shared_ptr<MissionArchiveInfo> next;
        ItemInfoPtr nextInfo;
        bool can = missions.IfCanUnlockNextMission(m, next, nextInfo);
        // A next mission that is already open does not stop the walk, so features further along
        // are still reached.
        if (!can && (!next || next->mIsLock != 0)) return;
        if (next && next->mIsLock != 0) next->mIsLock = 0;
        // From here m is the mission just reached: finishing mission 5 makes it 6 and enters the
        // case for 6.
        ++m;
        switch (m) {
            case 6:
                if (meta.petSystemLocked && meta.petSystemLocked() && meta.unlockPetSystem) meta.unlockPetSystem();
                if (meta.showPet && meta.showPet()) notice("NewFunctionTip.UnlockPet");
                info->mIsInPetPageEver = 0;
                archive.SaveIsInPetPageEver(false);
                break;
            case 11:
                if (meta.skillSystemLocked && meta.skillSystemLocked()) {
                    if (meta.unlockSkillSystem) meta.unlockSkillSystem();
                    notice("NewFunctionTip.UnlockSkill");
                    info->mIsInSkillPageEver = 0;
                    archive.SaveIsInSkillPageEver(false);
                }
                // A better result on an earlier mission can walk past 11 again. This flag keeps
                // the notice and the ticket refill from being repeated.
                if (info->mMap1UnLock == 0) {
                    info->pMap1UnLock(1);
                    if (meta.endlessBtnShow && meta.endlessBtnShow()) notice("NewFunctionTip.UnlockEndlessMap1");
                    info->mIsInEndlessPageEver = 0;
                    archive.SaveIsInEndlessPageEver(false);
                    int32_t vip = VipLevel();
                    std::shared_ptr<ItemArchiveInfo> tickets = archive.GetItemArchiveInfo(PlayerArchiveMgr::ENDLESSTICKET_ITEM_ID);
                    // Tops the tickets up to the maximum: 2 held of 5 adds 3. The comparison keeps
                    // the difference above zero, so a larger stock is not cut.
                    if (vip >= 2 && tickets && tickets->mCount < info->mMaxEndlessCnt)
                        archive.UpdateEndlessTicket(static_cast<int32_t>(info->mMaxEndlessCnt - tickets->mCount), true);
                }
                break;
            case 21:
                if (info->mMap2UnLock == 0) {
                    info->pMap2UnLock(1);
                    if (meta.endlessBtnShow && meta.endlessBtnShow()) notice("NewFunctionTip.UnlockEndlessMap2");
                }
                break;
            case 31:
                if (info->mMap3UnLock == 0) {
                    info->pMap3UnLock(1);
                    if (meta.endlessBtnShow && meta.endlessBtnShow()) notice("NewFunctionTip.UnlockEndlessMap3");
                }
                break;
            default: break;
        }
    }
}

// Queued by FinishGame after a win, so the star total and mission reached are read after the new
// result was stored.
void LogicGame::OnBlockOPCheckTask(const std::any&) {
    GameCheckDailyTask(false);
    GameCheckAchievementask(false);
    PlayerArchiveMgr& archive = PlayerArchiveMgr::instance();
    if (auto& achieve = RaceMetaServices::Current().checkAndFinishAchievement) {
        achieve(EAchievementType::StarCnt, archive.GetGotAllStarCnt(), false);
        achieve(EAchievementType::FinishMission, archive.GetNearestMissionId(), false);
    }
}

// Pays out awards and pick-ups together: 200 base coins and 35 collected arrive as one update of
// 235. Both callers scale the counts first and hold a save scope around the call. The flag reaches
// the crystal update alone, which is last, so by then the other amounts are in.
void LogicGame::Grant(bool flushCrystals) {
    PlayerArchiveMgr& archive = PlayerArchiveMgr::instance();
    archive.UpdateCoin(static_cast<int32_t>(mBaseCoinCnt + mCoin), false);
    archive.UpdateMonsterSoul(static_cast<int32_t>(mScore), false);
    archive.UpdateChest(static_cast<int32_t>(mChest), false);
    archive.UpdateGunFragment(static_cast<int32_t>(mBaseFragmentCnt + mFragment), false);
    archive.UpdateCrystal(static_cast<int32_t>(mBaseCrystalCnt + mCrystal), flushCrystals);
}

void LogicGame::GameCheckDailyTask(bool save) {
    PlayerArchiveMgr& archive = PlayerArchiveMgr::instance();
    // The date is stamped and the task records are prepared before progress is reported, and this
    // happens even with no task hook set.
    if (PlayerArchiveInfo* info = archive.pPlayerArchiveInfo()) info->m_tiDateSnap = KivoUtility::TimeHelper::LocalNow();
    archive.InitTaskArchiveDict();
    auto& task = RaceMetaServices::Current().checkAndFinishTask;
    if (!task) return;
    // mCoin has already been multiplied, so the task counts the coins paid for pick-ups, without
    // the base award.
    task(EDailyTaskType::PickUpCoin, mCoin, save);
    // One win per call, so this must run once per race. Endless runs count here as well, even when
    // the racer died.
    task(EDailyTaskType::WinCount, 1, save);
    task(EDailyTaskType::Get3StarCount, mGet3StarCnt, save);
    task(EDailyTaskType::KillCount, static_cast<uint32_t>(mKilledEnemyCnt), save);
}

void LogicGame::GameCheckAchievementask(bool save) {
    auto& achieve = RaceMetaServices::Current().checkAndFinishAchievement;
    if (!achieve) return;
    achieve(EAchievementType::PickUpCoin, mCoin, save);
    achieve(EAchievementType::WinCnt, 1, save);
    achieve(EAchievementType::KillCnt, static_cast<uint32_t>(mKilledEnemyCnt), save);
}

// Ends an endless run once. The order inside the save scope matters: the finish points enter the
// score, the score sets the best and the extra coins, the coins are capped and then multiplied,
// and only then are tasks checked and awards granted.
void LogicGame::FinishEndless() {
    if (mRaceOver) return;
    if (auto& hook = RaceHooks::Current().finishEndless) hook();
    bool dead = mPlayerHost && mPlayerHost->mHp <= 0;
    if (dead) mFinishGameTips = GameText("Challenge.fail.Text.hp0");
    PlayerArchiveMgr& archive = PlayerArchiveMgr::instance();
    PlayerArchiveInfo* info = archive.pPlayerArchiveInfo();
    if (info) info->pEndlessPlaySecAccCnt(info->pEndlessPlaySecAccCnt() + static_cast<uint32_t>(mTimeEscape));
    mRaceOver = true;
    mFinishTime = mTimeEscape;

    const MissionCfg* mission = pCurMissionCfg();
    uint32_t missionId = mCurMissionInfo ? mCurMissionInfo->mItemId : 0;
    if (info && mission && archive.GetMissionArchive(missionId)) {
        SimpleLSManager::SaveScope wholeResult;
        mBaseCoinCnt = static_cast<uint32_t>(std::max(0, mission->mCommonAwardCoin));
        mBaseCrystalCnt = static_cast<uint32_t>(std::max(0, mission->mCommonAwardCrystal));
        mIfNewScore = false;
        // An endless run gets at least one star here, and the result page takes a win from the
        // star count.
        mStarCnt = dead ? 1 : mCurRank == 1 ? 3 : mCurRank == 2 ? 2 : 1;
        LogicEndless& endless = LogicEndless::instance();
        engine::Log::Debug("==TextLog==actionScore = " + std::to_string(endless.mCurScore));
        if (!dead) {
            // Scored although the race is over, with the map's factor.
            const LogicEndless::EndlessMapInfo* map = LogicEndless::GetEndlessMap(endless.mSelectedMapId);
            float f = map ? map->mFinishFactor : 1.0f;
            float t = mTimeEscape;
            // Faster runs earn more: with a factor of 1, a time of 80 gives 1000 points and 160
            // gives 500. The check on t avoids a division by zero.
            auto timePoints = static_cast<uint32_t>(t > 0.0f ? f * 80000.0f / t : 0.0f);
            static constexpr float RANK_POINTS[] = {800, 500, 350, 220, 100, 50};
            // Rank 2 with a factor of 1.5 gives 750. A rank outside 1 to 6 earns nothing and never
            // indexes the table.
            auto rankPoints = static_cast<uint32_t>(mCurRank >= 1 && mCurRank <= 6 ? f * RANK_POINTS[mCurRank - 1] : 0.0f);
            AddEndlessPoints(timePoints, 1);
            AddEndlessPoints(rankPoints, 2);
        }
        // Read after both additions, so the finish points count towards the best score and the
        // coins.
        uint32_t score = endless.mCurScore;
        auto best = [this, score](uint32_t stored, auto store) {
            // Equalling the stored best is not a new record.
            if (score <= stored) return;
            store(score);
            mIfNewScore = true;
        };
        switch (endless.mSelectedMapId) {
            case 1: best(info->mMap1BestScore, [info](uint32_t v) { info->pMap1BestScore(v); }); break;
            case 2: best(info->mMap2BestScore, [info](uint32_t v) { info->pMap2BestScore(v); }); break;
            case 3: best(info->mMap3BestScore, [info](uint32_t v) { info->pMap3BestScore(v); }); break;
            default: break;
        }
        // One coin for each full 1000 points: 12999 gives 12.
        if (endless.mSelectedMapId >= 1 && endless.mSelectedMapId <= 3) mBaseCoinCnt += score / 1000;
        // Applied before the multipliers: 1490 award coins plus 25 from the score make 1515, which
        // is replaced by 1500 plus the random extra and then scaled.
        if (mBaseCoinCnt >= ENDLESS_COIN_CAP) mBaseCoinCnt = ENDLESS_COIN_CAP + static_cast<uint32_t>(engine::Random::Range(100, 200));
        ApplyAwardMultipliers(false);
        GameCheckDailyTask(false);
        GameCheckAchievementask(false);
        Grant(true);
    }
    EndTheRace(true);
    UISystem::pUIBlockOP().Begin(RESULT_PAGE_DELAY,
                                 [](const std::any& data) { LogicGame::instance().OnBlockOPFinishToShowFinishPage(data); });
}

void LogicGame::AddEndlessPoints(uint32_t score, int32_t logType) {
    // SetEndlessScore itself stops at the finish; these last two count all the same.
    bool over = std::exchange(mRaceOver, false);
    SetEndlessScore(score, logType);
    mRaceOver = over;
}

// Shows the result from the members the finish left behind, then decides which offer follows. It
// reads the mission anew to tell an endless run from a mission.
void LogicGame::OnBlockOPFinishToShowFinishPage(const std::any&) {
    const MissionCfg* mission = pCurMissionCfg();
    bool endless = mission && mission->mIsEndless;
    mBattleMode = endless ? EBattleMode::EndlessMode : EBattleMode::MissionMode;
    RaceResultPages& pages = RaceResultPages::Current();
    if (pages.showFinishMission) {
        RaceResultPages::Score s;
        // The page takes a win from the stars, not from the flag given to FinishGame.
        s.win = mStarCnt > 0;
        s.stars = mStarCnt;
        s.rank = mCurRank;
        s.coin = mCoin;
        s.baseCoin = mBaseCoinCnt;
        s.score = mScore;
        s.crystal = mCrystal;
        s.baseCrystal = mBaseCrystalCnt;
        s.chest = mChest;
        s.fragment = mFragment;
        s.baseFragment = mBaseFragmentCnt;
        pages.showFinishMission(s);
    }
    if (auto& hook = RaceHooks::Current().musicFadeOut) hook();
    if (mIfShowGunProbation && !endless && (!mIfRequestInvincible || EverBought(PACK_INVINCIBLE))) {
        // Cleared before showing, so one lost race leads to one offer.
        mIfShowGunProbation = false;
        PlayerArchiveMgr& archive = PlayerArchiveMgr::instance();
        const PlayerArchiveInfo* info = archive.pPlayerArchiveInfo();
        // A player who has used the trial before, or who has an archive entry for the trial
        // vehicle, gets the help page instead.
        bool tried = (info && info->m_IsFirstGunProbation) || archive.GetItemArchiveInfo(mProbationGunId) != nullptr;
        auto& show = tried ? pages.showMissionFailHelper : pages.showGunProbation;
        if (show) show();
    }
    // Mission races get their random card from the call queued in FinishGame, so here it is
    // limited to endless ones.
    if (mIfShowRandomCard && mBattleMode == EBattleMode::EndlessMode && pages.showRandomReward) pages.showRandomReward();
    if (endless && !LogicEndless::instance().IfCurDpsBetterThan()) LogicEndless::instance().BeginUploadScore();
}

void LogicGame::OnBlockOPFinishPopRatingDialog(const std::any& userData) {
    // The pointer form of any_cast gives null when the data holds no bool, which then counts as no
    // card to follow, instead of throwing.
    const bool* cardAfter = std::any_cast<bool>(&userData);
    if (auto& show = RaceResultPages::Current().showRating) show(cardAfter && *cardAfter);
}

void LogicGame::OnBlockOPFinishPopRandomReward(const std::any&) {
    if (auto& show = RaceResultPages::Current().showRandomReward) show();
}

// Offers a revive or ends the race. m_ReLiveCnt grows with each Relive, so counts 0 and 1 get the
// offer, and after two revives the race is lost. While m_IsReLiveUI is set, further calls do
// nothing, so the offer does not open twice.
void LogicGame::ShowReLive() {
    if (m_IsReLiveUI) return;
    if (auto& hook = RaceHooks::Current().showReLive) hook();
    if (m_ReLiveCnt <= 1) {
        if (auto& show = RaceMetaServices::Current().showGiftPage) show(PACK_REVIVE, 0);
        m_IsReLiveUI = true;
        return;
    }
    m_IsReLiveUI = false;
    LoseTheRace();
}

void LogicGame::LoseTheRace() {
    const MissionCfg* mission = pCurMissionCfg();
    if (mission && mission->mIsEndless)
        FinishEndless();
    else
        FinishGame(false);
}

// Counts the revive, resumes the race and refills the racer's health. The payment is settled in
// RequestReLive before this is called. The return value is always false and carries no result.
bool LogicGame::Relive() {
    ++m_ReLiveCnt;
    PauseGame(false);
    StartEngineNow();
    UISystem::pFloatTips().Show_GT("Mission.Revive.Desc");
    if (mPlayerHost) mPlayerHost->mHp = mPlayerHost->mMaxHp;
    return false;
}

EPayResultCode LogicGame::RequestReLive() {
    auto& buy = RaceMetaServices::Current().buyReLive;
    // The count is passed before Relive raises it, so the first purchase sends 0. With no purchase
    // hook the request fails as if diamonds were short, and no free revive is given.
    EPayResultCode result = buy ? buy(EPayType::Diamond, m_ReLiveCnt) : EPayResultCode::PC_NO_DIAMOND;
    if (result == EPayResultCode::PC_SUCCESS) Relive();
    return result;
}

// Handles the buttons of the revive dialog and answers true for other messages. It returns false
// after a failed purchase or BUY_2; m_IsReLiveUI then stays set, so ShowReLive will not open
// another offer.
bool LogicGame::OnSysMsgDlg(UIPageCore*, int32_t msgID, int32_t btnID, const std::any&) {
    if (msgID != MsgID::RequestReLive) return true;
    switch (btnID) {
        case ESysMsgDlgBtn::BUY:
        case ESysMsgDlgBtn::BUY_1:
            if (RequestReLive() != EPayResultCode::PC_SUCCESS) return false;
            m_IsReLiveUI = false;
            return true;
        case ESysMsgDlgBtn::BUY_2: return false;
        case ESysMsgDlgBtn::CLOSE:
            m_IsReLiveUI = false;
            LoseTheRace();
            // The pause is lifted after the race has been ended, so the race does not run on in
            // between.
            PauseGame(false);
            return true;
        default: m_IsReLiveUI = false; return true;
    }
}

// Starts the mission again with the trial vehicle. The used mark is stored before the restart, so
// a later lost race leads to the help page rather than a second trial offer.
void LogicGame::RequestGunProbation() {
    PlayerArchiveMgr& archive = PlayerArchiveMgr::instance();
    if (PlayerArchiveInfo* info = archive.pPlayerArchiveInfo()) info->m_IsFirstGunProbation = true;
    archive.SaveIsFirstGunProbation(true);
    mIfRequestGunProbation = true;
    if (auto& hide = RaceResultPages::Current().hideFinishMission) hide();
    RestartGame();
}

void LogicGame::AddScore(uint32_t add) {
    mScore += add;
    // Each call counts as one kill whatever the points: add 50 and then 80, and the score grows by
    // 130 and the kills by 2.
    mKilledEnemyCnt += 1.0f;
}

// Pick-ups are kept unscaled during the race, since the multipliers are applied at the finish. The
// position is not used, here or in the three methods below.
void LogicGame::AddCoin(uint32_t add, engine::Vector3) { mCoin += add; }

void LogicGame::AddChest(uint32_t add, engine::Vector3) { mChest += add; }

void LogicGame::AddCrystal(uint32_t add, engine::Vector3) { mCrystal += add; }

void LogicGame::AddFragment(uint32_t add, engine::Vector3) { mFragment += add; }

void LogicGame::OnBlockOPFinishPopGunProbation(const std::any&) {
    if (auto& show = RaceResultPages::Current().showGunProbation) show();
}

void LogicGame::OnBlockFinishPlayGoogleAd(const std::any&) {}

void LogicGame::CallBackAd(const std::string& msg) {
    // Other messages are ignored, so the sound block is lifted only by this exact text.
    if (msg == "AdClosed") PlayerArchiveMgr::instance().LiftSoundBlockAfterAd();
}
