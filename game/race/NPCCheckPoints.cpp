/*
 * Tracks where a racer is on the ring of checkpoints, counts its laps and decides what a finished
 * lap means. UpdateCurCheckPointId walks mCurCPId one checkpoint at a time towards the body's
 * position, and a step over the start line changes mCurLap. A forward crossing calls OnLap, which
 * updates the host's display and passes a lap that matters to the player's or the AI's finish
 * handling. Those end the race through LogicGame according to its mode. The getters read the same
 * mCurCPId and return null or zero when it does not lead to a checkpoint.
 */
#include <cmath>

#include "data/config/MissionCfg.h"
#include "engine/core/Transform.h"
#include "foundation/TextSystem.h"
#include "race/IRaceMenu.h"
#include "race/LogicGame.h"
#include "race/NPC.h"
#include "ui/UIFloatTips.h"
#include "ui/UISystem.h"

using engine::Vector3;

namespace {

std::string Text(std::string_view key) { return TextSystem::instance().pGameText().GetData(key); }

bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

std::shared_ptr<CheckPoint> NPC::GetCurCP() const {
    const auto& list = LogicGame::instance().mCheckPointList;
    if (mCurCPId < 0 || mCurCPId >= static_cast<int32_t>(list.size())) return nullptr;
    return list[static_cast<size_t>(mCurCPId)];
}

// With n = 0 this is the checkpoint right after the current one. The index wraps round the ring
// once: with 10 checkpoints, current 8 and n = 2, 11 becomes 1. An index still outside the list
// after that gives null.
std::shared_ptr<CheckPoint> NPC::GetNextCP(int32_t n) const {
    const auto& list = LogicGame::instance().mCheckPointList;
    int32_t count = static_cast<int32_t>(list.size());
    if (count == 0) return nullptr;
    int32_t index = mCurCPId + n + 1;
    if (index >= count) index -= count;
    if (index < 0 || index >= count) return nullptr;
    return list[static_cast<size_t>(index)];
}

std::shared_ptr<CheckPoint> NPC::GetPrevCP() const {
    const auto& list = LogicGame::instance().mCheckPointList;
    if (list.empty() || mCurCPId < 0 || mCurCPId >= static_cast<int32_t>(list.size())) return nullptr;
    return mCurCPId == 0 ? list.back() : list[static_cast<size_t>(mCurCPId - 1)];
}

// The direction comes from the previous checkpoint, not the current one, and is zero when there is
// none.
Vector3 NPC::GetCurCPLineDir() const {
    std::shared_ptr<CheckPoint> prev = GetPrevCP();
    return prev ? prev->GetDirection() : Vector3::Zero();
}

float NPC::GetDistanceFromZero() const {
    std::shared_ptr<CheckPoint> cp = GetCurCP();
    engine::Transform* body = mBodyTransform ? mBodyTransform.Get() : mRigidbodyTransform.Get();
    if (!cp || !body) return 0.0f;
    return cp->mDistanceToZero + Vector3::Distance(cp->GetPoint(), body->Position());
}

// Lap 1 adds nothing and lap 0 takes one lap off, so a racer waiting just behind the start line,
// 990 into a lap of 1000, counts as -10 and ranks behind those who have crossed.
float NPC::GetDistanceFromZeroAndLaps() const {
    return GetDistanceFromZero() + CheckPoint::mDistanceOneLap * static_cast<float>(mCurLap - 1);
}

// The racer is in a checkpoint when it is on or past that checkpoint's plane and not beyond the
// next one's. The last checkpoint is paired with the first. The id is not checked here, so the
// caller must pass one that is in the list.
bool NPC::IsInCheckPoint(int32_t id, Vector3 p) const {
    const auto& list = LogicGame::instance().mCheckPointList;
    const CheckPoint& cp = *list[static_cast<size_t>(id)];
    const CheckPoint& next = *list[static_cast<size_t>(id + 1) % list.size()];
    return Vector3::Dot(cp.GetDirection(), p - cp.GetPoint()) >= 0.0f &&
           Vector3::Dot(next.GetDirection(), p - next.GetPoint()) <= 0.0f;
}

void NPC::UpdateCurCheckPointId() {
    const auto& list = LogicGame::instance().mCheckPointList;
    int32_t count = static_cast<int32_t>(list.size());
    engine::Transform* body = mBodyTransform ? mBodyTransform.Get() : mRigidbodyTransform.Get();
    if (!body || mCurCPId < 0 || mCurCPId >= count) return;
    Vector3 p = body->Position();
    // A position that is no number is in no checkpoint: the walk would never end.
    if (!IsFinite(p)) return;
    // However far the racer got, count - 1 steps reach its checkpoint round the ring.
    for (int32_t step = 0; step < count - 1 && !IsInCheckPoint(mCurCPId, p); ++step) {
        const CheckPoint& cp = *list[static_cast<size_t>(mCurCPId)];
        int32_t oldId = mCurCPId;
        // On or behind the plane of the current checkpoint the walk goes back; otherwise the racer
        // has passed the next plane and it goes forward.
        bool back = Vector3::Dot(cp.GetDirection(), p - cp.GetPoint()) <= 0.0f;
        int32_t newId = back ? oldId - 1 : oldId + 1;
        if (newId >= count) newId = 0;
        if (newId < 0) newId = count - 1;
        // Stored before OnLap runs, so that whatever OnLap sets off already sees the new
        // checkpoint.
        mCurCPId = newId;
        // Reaching 0 from 1 is driving backwards, so only the wrap from the end of the ring counts
        // as a new lap.
        if (newId == 0 && oldId != 1) {
            ++mCurLap;
            OnLap();
        } else if (newId == count - 1 && oldId == 0) {
            // Reversing over the line takes the lap back, so crossing it again gains nothing. The
            // count stops at 0.
            if (mCurLap >= 1) --mCurLap;
            if (pIsHost())
                if (std::shared_ptr<IRaceMenu> hud = LogicGame::instance().mUIPage.lock()) hud->RefreshLapCntUI(mCurLap);
        }
    }
}

namespace {

/// What an AI racer's finish means for the running race, by its mode.
void ApplyAiFinishRule(LogicGame& game, NPC* racer) {
    if (game.mRaceMode == ERaceMode::DuiKangSaiMode) {
        game.mFinishGameTips = Text("Mission.Duikang.Fail.Desc");
        game.FinishGame(false);
    } else if (game.mRaceMode == ERaceMode::JingSuSaiMode) {
        int32_t rank = 0;
        int32_t count = 0;
        // Fills rank and count for this racer; ranks other than 1 to 3 have no effect.
        game.CalculateRanking(rank, count, racer);
        if (rank == 1) {
            UISystem::pFloatTips().Show_GT("Mission.player1.Chongxian.Desc");
        } else if (rank == 2) {
            UISystem::pFloatTips().Show_GT("Mission.player2.Chongxian.Desc");
        } else if (rank == 3) {
            // Three AI racers ahead: the top-three goal is lost.
            game.mFinishGameTips = Text("Mission.TaoTai.Fail.Desc");
            game.FinishGame(false);
        }
    }
}

}  // namespace

void NPC::OnLap() {
    LogicGame& game = LogicGame::instance();
    int32_t lap = mCurLap;
    if (pIsHost()) {
        if (std::shared_ptr<IRaceMenu> hud = game.mUIPage.lock()) {
            // The first crossing of the line starts lap 1: no lap time, no banner.
            if (lap > 1) {
                hud->RefreshLapTimeUI(game.mTimeEscape);
                const MissionCfg* mission = game.pCurMissionCfg();
                if (!mission || mission->pRealRaceMode() != ERaceMode::TaoTaiSaiMode) hud->ShowLastRoundTips();
            }
            hud->RefreshLapCntUI(lap);
        }
    }
    // mCurLap is the lap being started, so the first finished lap shows as 2. With mTotalLap at 3,
    // the race is done when it reaches 4.
    if (lap < 2 || pIsPingminChe()) return;
    if (pIsHost())
        OnLapFinishedByPlayer(lap);
    else if (game.mTotalLap >= 1 && lap > game.mTotalLap)
        OnLapFinishedByAi();
}

void NPC::OnLapFinishedByPlayer(int32_t lap) {
    LogicGame& game = LogicGame::instance();
    RaceAudio::Current().PlayGameSound("lapfinish");
    // A mTotalLap below 1 means that laps do not end the race; the lap sound has still played.
    if (game.mTotalLap < 1 || lap <= game.mTotalLap) return;
    switch (game.mRaceMode) {
        case ERaceMode::DuiKangSaiMode:
            game.mFinishGameTips = Text("Mission.Top1.Desc");
            game.FinishGame(true);
            break;
        case ERaceMode::JingSuSaiMode:
            if (game.mCurRank <= 3) {
                game.mFinishGameTips = Text("Mission.Top3.Desc");
                game.FinishGame(true);
            } else {
                game.mFinishGameTips = Text("Mission.TaoTai.Fail.Desc");
                game.FinishGame(false);
            }
            break;
        case ERaceMode::XianShiSaiMode:
            game.mFinishGameTips = Text("Mission.Xianshi.Desc");
            game.FinishGame(true);
            break;
        case ERaceMode::TiaoZhanSaiMode:
            game.mFinishGameTips = Text("Mission.Upload.Desc");
            game.FinishEndless();
            break;
        default: break;
    }
}

void NPC::OnLapFinishedByAi() {
    LogicGame& game = LogicGame::instance();
    // Once the race is over (the player wrecked or finished), a rival's finish neither raises a tip over the
    // result nor rewrites the finish text.
    if (!game.mRaceOver) ApplyAiFinishRule(game, this);
    if (mEngineSound) mEngineSound->Stop();
    // Set even when the race was already over, so a late finisher stops as well.
    mStopRace = true;
}
